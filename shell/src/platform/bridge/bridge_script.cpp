// What the page sees of the desktop shell, for the page's host layer:
//
// Global: `window.__REELMARK_DESKTOP__`, defined only inside the desktop shell (not writable).
//   invoke(cmd, args = {}) -> Promise: resolves with the command's JSON result; rejects with the
//     error text (a string), e.g. "Command plugin:window|maximize not allowed by ACL".
//   listen(event, handler) -> Promise<unlisten>: handler receives {event, id, payload}; calling
//     unlisten() removes it ("plugin:event|unlisten").
//   emit(event, payload) -> Promise: sends an event to every web view ("plugin:event|emit").
//
// Wire: the page script dispatches a `reelmark:invoke` event on the window whose detail is the
// JSON text [id, cmd, argsText] (argsText: the arguments as JSON text); the bridge script posts
// [key, frame address, frame origin, cmd, argsText] to the handler "reelmark" and dispatches the
// answer as a `reelmark:reply` event with the detail [id, replyText], replyText being
// {"ok": <result>} or {"error": "<text>"}. Events arrive by the shell calling
// `__REELMARK_DESKTOP__.__deliver({event, payload})` in the page's world.
//
// Drag regions: an element with the attribute `data-reelmark-drag-region` moves the window when
// the primary button goes down on the element itself (not on a child without the attribute, nor
// on a link, button, form field, interactive role, focusable or editable element) and toggles
// maximise on a double-click there.
#include "platform/bridge/bridge_script.hpp"

#include <nlohmann/json.hpp>

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view page_source = R"js((() => {
if (window.__REELMARK_DESKTOP__) return;

const pending = new Map();
let nextCall = 1;

window.addEventListener("reelmark:reply", (event) => {
  if (typeof event.detail !== "string") return;
  const [id, text] = JSON.parse(event.detail);
  const call = pending.get(id);
  if (call === undefined) return;
  pending.delete(id);
  const reply = JSON.parse(text);
  if (Object.prototype.hasOwnProperty.call(reply, "error")) call.reject(reply.error);
  else call.resolve(reply.ok === undefined ? null : reply.ok);
});

function invoke(cmd, args = {}) {
  return new Promise((resolve, reject) => {
    const id = nextCall++;
    let detail;
    try {
      detail = JSON.stringify([id, String(cmd), JSON.stringify(args === undefined ? {} : args)]);
    } catch (error) {
      reject(String(error));
      return;
    }
    pending.set(id, { resolve, reject });
    window.dispatchEvent(new CustomEvent("reelmark:invoke", { detail }));
  });
}

const listeners = new Map();
let nextListener = 1;

async function listen(event, callback) {
  const id = nextListener++;
  listeners.set(id, { event, callback });
  try {
    await invoke("plugin:event|listen", { event, handler: id });
  } catch (error) {
    listeners.delete(id);
    throw error;
  }
  return async () => {
    if (!listeners.delete(id)) return;
    await invoke("plugin:event|unlisten", { event, eventId: id });
  };
}

function deliver(message) {
  for (const [id, listener] of listeners) {
    if (listener.event !== message.event) continue;
    try {
      listener.callback({ event: message.event, id, payload: message.payload });
    } catch (error) {
      console.error(error);
    }
  }
}

const interactiveRoles = new Set(["button", "link", "checkbox", "radio", "switch", "tab",
  "menuitem", "menuitemcheckbox", "menuitemradio", "option", "textbox", "searchbox", "combobox",
  "slider", "spinbutton", "listbox", "treeitem", "gridcell"]);

function clickable(element) {
  const tag = element.tagName;
  if (tag === "A" && element.hasAttribute("href")) return true;
  if (["BUTTON", "INPUT", "SELECT", "TEXTAREA", "OPTION", "LABEL", "SUMMARY"].includes(tag)) return true;
  if (interactiveRoles.has((element.getAttribute("role") || "").toLowerCase())) return true;
  const tabIndex = element.getAttribute("tabindex");
  if (tabIndex !== null && tabIndex.trim() !== "-1") return true;
  return element.isContentEditable;
}

document.addEventListener("mousedown", (event) => {
  const target = event.target;
  if (event.button !== 0 || !(target instanceof Element)) return;
  if (!target.hasAttribute("data-reelmark-drag-region") || clickable(target)) return;
  event.preventDefault();
  const cmd = event.detail === 2 ? "plugin:window|internal_toggle_maximize"
                                 : "plugin:window|start_dragging";
  invoke(cmd).catch((error) => console.error(error));
});

Object.defineProperty(window, "__REELMARK_DESKTOP__", {
  value: Object.freeze({
    invoke,
    listen,
    emit: (event, payload) => invoke("plugin:event|emit", { event, payload }),
    __deliver: deliver,
  }),
  enumerable: false,
  writable: false,
  configurable: false,
});
})();
)js";

constexpr std::string_view bridge_head = "(() => {\nconst key = ";

constexpr std::string_view bridge_body = R"js(;
const handler = window.webkit && window.webkit.messageHandlers &&
                window.webkit.messageHandlers.reelmark;
if (!handler) return;

window.addEventListener("reelmark:invoke", (event) => {
  let call;
  try {
    call = JSON.parse(event.detail);
  } catch {
    return;
  }
  if (!Array.isArray(call) || call.length !== 3) return;
  const [id, cmd, args] = call;
  if (typeof id !== "number" || typeof cmd !== "string" || typeof args !== "string") return;
  const answer = (text) =>
    window.dispatchEvent(new CustomEvent("reelmark:reply", { detail: JSON.stringify([id, text]) }));
  handler.postMessage([key, window.location.href, window.origin, cmd, args])
    .then(answer, (error) => answer(JSON.stringify({ error: String(error) })));
});
})();
)js";

}  // namespace

std::string page_script() { return std::string(page_source); }

std::string bridge_script(std::string_view invocation_key) {
  std::string script(bridge_head);
  script += nlohmann::json(std::string(invocation_key)).dump();
  script += bridge_body;
  return script;
}

std::string event_delivery_script(std::string_view event_json) {
  return "window.__REELMARK_DESKTOP__ && window.__REELMARK_DESKTOP__.__deliver(" + std::string(event_json) +
         ");";
}

}  // namespace reelmark::shell::platform
