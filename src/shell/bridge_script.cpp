/*
 * Builds the text that connects a page to its command bridge: Qt's channel client, then the
 * shell's interface. The interface retries until the channel transport exists, and calls made
 * earlier wait on a promise. Each call takes a new number and stores its callbacks under it before
 * it reaches the bridge; the answer with that number settles the call and removes the entry, so a
 * second answer finds nothing. The bridge clears old subscriptions before the promise resolves, so
 * it cannot wipe one made by the new page.
 */
#include "shell/bridge_script.h"

#include <QFile>

namespace tarvo::qt {
namespace {

// The shell's interface over the channel object "bridge":
//   invoke(command, args, {bytes, fileName, fileType}) -> Promise of the JSON result; rejects
//     with the error sentence as a plain string
//   shell(operation, args) -> Promise, for the shell's own operations ("window:minimize")
//   listen(event, handler) -> Promise of the function that ends the subscription; a handler
//     gets {event, payload}
//   ready -> Promise of {label, customTitleBar}; onCustomTitleBar(callback)
constexpr const char* INTERFACE = R"js(
(() => {
  if (window.__TARVO_SHELL__) return;
  let nextId = 1;
  const pending = new Map();
  const handlers = new Map();
  const titleBarCallbacks = new Set();
  const facts = { label: null, customTitleBar: false };
  let bridgeResolve;
  const bridgeReady = new Promise((resolve) => { bridgeResolve = resolve; });
  const parse = (text) => (text === '' ? null : JSON.parse(text));

  function connect() {
    if (!(window.qt && window.qt.webChannelTransport)) { setTimeout(connect, 1); return; }
    new QWebChannel(window.qt.webChannelTransport, (channel) => {
      const bridge = channel.objects.bridge;
      // Subscriptions of an earlier page in this view end with it.
      bridge.pageStarted();
      facts.label = bridge.label;
      facts.customTitleBar = bridge.customTitleBar;
      bridge.customTitleBarChanged.connect(() => {
        facts.customTitleBar = bridge.customTitleBar;
        for (const callback of titleBarCallbacks) callback(facts.customTitleBar);
      });
      bridge.answered.connect((id, ok, text) => {
        const call = pending.get(id);
        if (!call) return;
        pending.delete(id);
        if (ok) {
          try { call.resolve(parse(text)); } catch (error) { call.reject(String(error)); }
        } else {
          call.reject(text);
        }
      });
      bridge.eventArrived.connect((name, payload) => {
        const set = handlers.get(name);
        if (!set) return;
        let value = null;
        try { value = parse(payload); } catch (error) { value = null; }
        for (const handler of [...set]) {
          try { handler({ event: name, payload: value }); } catch (error) { setTimeout(() => { throw error; }); }
        }
      });
      bridgeResolve(bridge);
    });
  }
  connect();

  function call(method, ...args) {
    return bridgeReady.then((bridge) => new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject });
      bridge[method](id, ...args);
    }));
  }

  function base64(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return btoa(text);
  }

  const shell = (operation, args) => call('shell', operation, JSON.stringify(args ?? {}));

  window.__TARVO_SHELL__ = Object.freeze({
    ready: bridgeReady.then(() => ({ label: facts.label, customTitleBar: facts.customTitleBar })),
    invoke(command, args, options) {
      if (options && options.bytes) {
        return call('invokeBytes', command, base64(new Uint8Array(options.bytes)),
                    options.fileName ?? '', options.fileType ?? '');
      }
      return call('invoke', command, JSON.stringify(args ?? {}));
    },
    shell,
    async listen(event, handler) {
      await shell('event:listen', { event });
      let set = handlers.get(event);
      if (!set) { set = new Set(); handlers.set(event, set); }
      const entry = (message) => handler(message);
      set.add(entry);
      let ended = false;
      return () => {
        if (ended) return;
        ended = true;
        set.delete(entry);
        if (set.size === 0) {
          handlers.delete(event);
          shell('event:unlisten', { event }).catch(() => {});
        }
      };
    },
    onCustomTitleBar(callback) {
      titleBarCallbacks.add(callback);
      return () => titleBarCallbacks.delete(callback);
    },
  });
})();
)js";

}  // namespace

// The interface does nothing when its global object is already there. It sends bytes as base64 and
// converts them in pieces of 0x8000, because a function call takes a limited number of arguments:
// 100000 bytes make three pieces of 32768 and one of 1696. An empty answer text becomes null.
// Events go to a copy of the handler set, so a handler may end its subscription while it runs, and
// one that throws does not stop the rest.
QString bridge_script() {
  QFile channel(":/qtwebchannel/qwebchannel.js");
  QString script;
  // The client must stand first in the text: the interface starts connecting as soon as it runs
  // and may need the QWebChannel constructor at once.
  if (channel.open(QIODevice::ReadOnly)) script = QString::fromUtf8(channel.readAll());
  return script + "\n" + QString::fromUtf8(INTERFACE);
}

}  // namespace tarvo::qt
