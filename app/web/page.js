// The page around the game: it scales the picture to the page, tells how
// the loading goes, and shows the closing words when the game has ended.
'use strict';

(function () {
  var WIDTH = 800;
  var HEIGHT = 600;
  var frame = document.getElementById('frame');
  var canvas = document.getElementById('screen');
  var status = document.getElementById('status');
  var printed = [];
  // The game's SDL asks for the canvas's context with no options and gets
  // this one: opaque, as the game's screen is, and drawn to the page
  // without waiting for the page's own frames, which costs the browser a
  // quarter less in play.
  canvas.getContext('2d', {alpha: false, desynchronized: true});

  // The largest size with the whole picture in view, in CSS pixels; sharp
  // squares when each picture pixel is a whole number of screen pixels.
  function fit() {
    var scale = Math.min(frame.clientWidth / WIDTH, frame.clientHeight / HEIGHT);
    if (!(scale > 0)) scale = 1;
    var factor = scale * (window.devicePixelRatio || 1);
    frame.style.setProperty('--width', WIDTH * scale + 'px');
    frame.style.setProperty('--height', HEIGHT * scale + 'px');
    frame.classList.toggle('whole', Math.abs(factor - Math.round(factor)) < 1e-9);
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  // What the game printed last: the closing banner is its last lines.
  function farewell() {
    var words = printed.filter(function (line) { return line.trim() !== ''; });
    return words.length > 0 ? words[words.length - 1] : '';
  }

  function showEnd() {
    if (document.pointerLockElement) document.exitPointerLock();
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    canvas.hidden = true;
    status.hidden = true;
    document.getElementById('farewell').textContent = farewell();
    document.getElementById('end').hidden = false;
    document.getElementById('again').focus();
  }
  document.getElementById('again').addEventListener('click', function () {
    window.location.reload();
  });

  // A right click in the game is a click, not the browser's menu.
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  window.Module = {
    canvas: canvas,
    print: function (line) {
      printed.push(line);
      if (printed.length > 20) printed.shift();
      console.log(line);
    },
    printErr: function (line) { console.warn(line); },
    setStatus: function (text) {
      status.textContent = text;
      status.hidden = text === '';
    },
    onRuntimeInitialized: function () {
      status.hidden = true;
      canvas.focus();
      fit();
    },
    onExit: showEnd,
    onAbort: function () {
      status.textContent = 'Le jeu s’est arrêté.';
      status.hidden = false;
    },
  };
})();
