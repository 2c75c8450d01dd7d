// The page's side of the game, run before it starts: the command line from the address's
// query, the settings folder kept in the browser's storage, the sound started by the first
// key or click (browsers start none before).

// ?seed=2&autoplay&fixed-clock gives --seed 2 --autoplay --fixed-clock; a player's address
// needs none. The data is always the page's own.
Module['arguments'] = ['--data', '/data'];
new URLSearchParams(location.search).forEach(function(value, name) {
  if (value === '') {
    Module['arguments'].push('--' + name);
  } else if (name === 'autoplay') {
    Module['arguments'].push('--autoplay=' + value);
  } else {
    Module['arguments'].push('--' + name, value);
  }
});

// The settings folder is ~/.config/veltrane/ (the page's home is /home/web_user): the
// browser's storage under ~/.config is read before the game starts.
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  FS.mkdir('/home/web_user/.config');
  FS.mount(IDBFS, {}, '/home/web_user/.config');
  addRunDependency('storage');
  FS.syncfs(true, function(error) {
    if (error) {
      err('veltrane: storage: the browser keeps no settings here; playing with the defaults');
    }
    removeRunDependency('storage');
  });
});

function veltraneResumeSound() {
  Module.veltraneHeard = true;
  if (typeof AL === 'undefined' || !AL.contexts) {
    return;
  }
  for (var id in AL.contexts) {
    var context = AL.contexts[id];
    if (context && context.audioCtx && context.audioCtx.state !== 'running') {
      context.audioCtx.resume();
    }
  }
}
window.addEventListener('keydown', veltraneResumeSound, true);
window.addEventListener('pointerdown', veltraneResumeSound, true);
