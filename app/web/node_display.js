// The trace tool under node: the page's SDL wants a document and canvases.
// These draw nowhere, as SDL's dummy display does for the native tool; the
// rules and their numbers are all that the tool prints.
(function () {
  function context(canvas) {
    var nothing = function () {};
    return {
      canvas: canvas,
      save: nothing,
      restore: nothing,
      fillRect: nothing,
      drawImage: nothing,
      putImageData: nothing,
      createImageData: function (w, h) {
        return {width: w, height: h, data: new Uint8ClampedArray(w * h * 4)};
      },
      getImageData: function (x, y, w, h) {
        return {width: w, height: h, data: new Uint8ClampedArray(w * h * 4)};
      },
    };
  }
  function element() {
    var made = {
      width: 300,
      height: 150,
      style: {setProperty: function () {}, removeProperty: function () {}},
      addEventListener: function () {},
      removeEventListener: function () {},
      getBoundingClientRect: function () {
        return {left: 0, top: 0, width: made.width, height: made.height};
      },
    };
    made.getContext = function () {
      return made.context || (made.context = context(made));
    };
    return made;
  }
  var events = {addEventListener: function () {}, removeEventListener: function () {}};
  globalThis.window = Object.assign({}, events);
  globalThis.document = Object.assign({
    createElement: element,
    hasFocus: function () { return false; },
  }, events);
  Module['canvas'] = element();
  // Nothing is decoded by a browser here: stb_image reads the pictures.
  Module['noImageDecoding'] = true;
})();
