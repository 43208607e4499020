// The shell's updater, dialog and process commands as the desktop updater calls them.
import type { DesktopBridge } from "@/lib/desktop/desktopBridge";
import { textOrNull } from "@/lib/util/unknownText";

export interface AvailableUpdate {
  version: string;
  currentVersion: string;
  date: string | null;
  body: string | null;
}

export type DownloadEvent =
  | { event: "Started"; data: { contentLength: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished" };

export const DOWNLOAD_PROGRESS_EVENT = "updater://download-progress";
export const UPDATE_DIALOG_TITLE = "Software Update";

export type MessageKind = "info" | "warning" | "error";

// The shell answers null when the running version is the newest.
function readUpdate(answer: unknown): AvailableUpdate | null {
  if (typeof answer !== "object" || answer === null) return null;
  const fields = answer as Record<string, unknown>;
  const version = textOrNull(fields.version);
  if (!version) throw new Error(`the updater answered a check without a version: ${JSON.stringify(answer)}`);
  return { version, currentVersion: textOrNull(fields.currentVersion) ?? "", date: textOrNull(fields.date), body: textOrNull(fields.body) };
}

export async function checkForUpdate(bridge: DesktopBridge, timeoutMs: number): Promise<AvailableUpdate | null> {
  return readUpdate(await bridge.invoke("plugin:updater|check", { timeout: timeoutMs }));
}

/**
 * Downloads and installs the checked update; `onEvent` hears its progress while it runs. The
 * download starts only once the progress listener stands, so no early event is missed.
 */
export async function downloadAndInstall(bridge: DesktopBridge, onEvent: (event: DownloadEvent) => void): Promise<void> {
  const unlisten = await bridge.listen<DownloadEvent>(DOWNLOAD_PROGRESS_EVENT, (message) => onEvent(message.payload));
  try {
    await bridge.invoke("plugin:updater|download_and_install");
  } finally {
    void unlisten();
  }
}

export async function relaunch(bridge: DesktopBridge): Promise<void> {
  await bridge.invoke("plugin:process|restart");
}

export async function askUpdateNow(bridge: DesktopBridge, message: string): Promise<boolean> {
  const answer = await bridge.invoke("plugin:dialog|ask", {
    message,
    title: UPDATE_DIALOG_TITLE,
    kind: "info",
    yesLabel: "Update now",
    noLabel: "Later",
  });
  return answer === true;
}

export async function showUpdateMessage(bridge: DesktopBridge, message: string, kind: MessageKind): Promise<void> {
  await bridge.invoke("plugin:dialog|message", { message, title: UPDATE_DIALOG_TITLE, kind });
}
