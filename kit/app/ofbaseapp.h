#pragma once
// The application the frame loop drives: override what you need. The loop calls setup()
// once, then update() and draw() every frame, and exit() at the end; key and mouse callbacks
// come between frames, after the ofEvents() listeners got the same event.
//
//   class Game : public ofBaseApp {
//    public:
//     void setup() override { ofSetFrameRate(60); }
//     void update() override { x += 1; }
//     void draw() override { ofBackground(0); ofCircle(x, 100, 20); }
//     float x = 0;
//   };
//   ofAppGlutWindow window;
//   if (!ofSetupOpenGL(&window, 1024, 640, OF_WINDOW)) return 1;
//   return ofRunApp(new Game);

class ofBaseApp {
 public:
  virtual ~ofBaseApp() = default;

  virtual void setup() {}
  virtual void update() {}
  virtual void draw() {}
  virtual void exit() {}

  virtual void keyPressed(int key) { (void)key; }
  virtual void keyReleased(int key) { (void)key; }
  virtual void mouseMoved(int x, int y) { (void)x, (void)y; }
  virtual void mouseDragged(int x, int y, int button) { (void)x, (void)y, (void)button; }
  virtual void mousePressed(int x, int y, int button) { (void)x, (void)y, (void)button; }
  virtual void mouseReleased(int x, int y, int button) { (void)x, (void)y, (void)button; }

  // The last mouse position delivered, in window pixels.
  int mouseX = 0;
  int mouseY = 0;
};
