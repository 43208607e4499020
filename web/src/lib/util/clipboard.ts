// Copying text, also in web views that refuse the asynchronous clipboard interface.

async function writeAsync(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

function hasAsyncClipboard(): boolean {
  return typeof navigator !== "undefined" && typeof navigator.clipboard?.writeText === "function";
}

// The document's copy command on a hidden text area; focus returns to where it was.
function copyThroughTextArea(text: string): boolean {
  const area = document.createElement("textarea");
  area.value = text;
  area.setAttribute("readonly", "");
  area.setAttribute("aria-hidden", "true");
  area.tabIndex = -1;
  Object.assign(area.style, {
    position: "fixed",
    top: "0",
    left: "0",
    width: "1px",
    height: "1px",
    opacity: "0",
    pointerEvents: "none",
    userSelect: "text",
  });
  const focused = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  document.body.appendChild(area);
  try {
    area.focus({ preventScroll: true });
    area.select();
    area.setSelectionRange(0, text.length);
    return document.execCommand("copy");
  } catch {
    return false;
  } finally {
    area.remove();
    focused?.focus({ preventScroll: true });
  }
}

export async function copyText(text: string): Promise<boolean> {
  if (hasAsyncClipboard() && (await writeAsync(text))) return true;
  if (typeof document === "undefined") return false;
  if (copyThroughTextArea(text)) return true;
  return hasAsyncClipboard() ? writeAsync(text) : false;
}

// Copies text that is still being produced (a share link being created) so that the copy
// starts inside the user's click, where browsers allow it.
export async function copyImage(pending: Promise<string | null | undefined>): Promise<boolean> {
  if (typeof ClipboardItem !== "undefined" && typeof navigator.clipboard?.write === "function") {
    try {
      const blob = pending.then((text) => {
        if (!text) throw new Error("nothing to copy");
        return new Blob([text], { type: "text/plain" });
      });
      await navigator.clipboard.write([new ClipboardItem({ "text/plain": blob })]);
      return true;
    } catch {
      // Fall through to copying the finished text.
    }
  }
  const text = await pending.catch(() => null);
  return text ? copyText(text) : false;
}
