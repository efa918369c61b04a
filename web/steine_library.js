// The browser backend's calls into the page (src/platform/web/web_backend.h
// says what each does). They hand over to the page object that
// steine_page.js puts at Module.page; the waits give control back to the
// browser through Asyncify and resume the game when the page wakes them.
mergeInto(LibraryManager.library, {
  steine_page_draw: function (screen, palette, top, bottom) {
    Module['page'].draw(HEAPU8.subarray(screen, screen + 64000),
                        HEAPU8.subarray(palette, palette + 768), top, bottom);
  },

  steine_page_take_events: function (events, capacity) {
    var taken = Module['page'].takeEvents(capacity);
    for (var i = 0; i < taken.length; ++i) HEAP32.set(taken[i], (events >> 2) + i * 6);
    return taken.length;
  },

  steine_page_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].wait(milliseconds, wakeUp);
    });
  },

  steine_page_play_sound: function (id, samples, count, rate, volume) {
    Module['page'].playSound(id, HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate,
                             volume);
  },

  steine_page_play_sound_file: function (id, file, volume) {
    Module['page'].playSoundFile(id, UTF8ToString(file), volume);
  },

  steine_page_show_pointer: function (visible) {
    Module['page'].showPointer(visible !== 0);
  },

  steine_page_text_mode: function (text) {
    Module['page'].textMode(text !== 0);
  },

  steine_page_print: function (text) {
    Module['page'].print(UTF8ToString(text));
  },

  steine_page_mount_user_files__deps: ['$FS', '$IDBFS'],
  steine_page_mount_user_files: function (dir) {
    return Asyncify.handleSleep(function (wakeUp) {
      var path = UTF8ToString(dir);
      FS.mkdir(path);
      FS.mount(IDBFS, {}, path);
      // 0 tells the game that the browser refused the store.
      FS.syncfs(true, function (error) {
        if (error) Module['page'].storeProblem(error);
        // From now on each write stores its own file (steine_page_store_file).
        // A sync of the whole mount, which the runtime makes of every fsync,
        // would remove from the store what this tab does not hold: another
        // tab's files.
        var readStore = IDBFS.syncfs;
        IDBFS.syncfs = function (mount, populate, done) {
          if (populate) return readStore(mount, populate, done);
          done(null);
        };
        wakeUp(error ? 0 : 1);
      });
    });
  },

  // One file at a time, so that a write never removes or overwrites what
  // this tab does not hold (another tab's files).
  steine_page_store_file__deps: ['$FS', '$IDBFS'],
  steine_page_store_file: function (dir, path, removed) {
    return Asyncify.handleSleep(function (wakeUp) {
      // A tab taken over by another stores nothing more, and its game
      // never wakes.
      if (Module['page'].playStopped()) return;
      var file = UTF8ToString(path);
      var answered = false;
      var answer = function (code) {
        if (answered) return;
        answered = true;
        wakeUp(code);
      };
      var failed = function (error) {
        Module['page'].storeProblem(error);
        answer(error && error.name === 'QuotaExceededError' ? 0 : -1);
      };
      IDBFS.getDB(UTF8ToString(dir), function (error, db) {
        if (error) return failed(error);
        var transaction;
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          if (removed) {
            store.delete(file);
          } else {
            var stat = FS.stat(file);
            store.put({'timestamp': stat.mtime, 'mode': stat.mode,
                       'contents': FS.readFile(file)}, file);
          }
        } catch (e) {
          return failed(e);
        }
        transaction.oncomplete = function () { answer(1); };
        transaction.onerror = function (event) { event.preventDefault(); };
        transaction.onabort = function () {
          failed(transaction.error || new DOMException('the write was aborted', 'AbortError'));
        };
      });
    });
  },

  // One tab plays at a time (steine_page.js holds the page's play lock).
  steine_page_plays_elsewhere: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].claimPlay(function (elsewhere) { wakeUp(elsewhere ? 1 : 0); });
    });
  },

  steine_page_take_over_play__deps: ['$FS'],
  steine_page_take_over_play: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].takeOverPlay(function () {
        // The store as the other tab left it, over what this tab read at its
        // start.
        FS.syncfs(true, function (error) {
          if (error) Module['page'].storeProblem(error);
          wakeUp();
        });
      });
    });
  },

  steine_page_language: function (out, capacity) {
    stringToUTF8(Module['page'].language(), out, capacity);
  },

  steine_page_reduced_motion: function () {
    return Module['page'].reducedMotion() ? 1 : 0;
  },

  steine_page_wait_for_play_again: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].waitForPlayAgain(wakeUp);
    });
  },
});
