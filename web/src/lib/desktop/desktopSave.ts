// Saving a file inside the desktop shell: the system's save dialog picks the place, the file
// plugin writes the bytes (through a temporary file, so a failed write never leaves half a file),
// and a toast names the file and offers to show its folder.
import { toast } from "sonner";

import { desktopBridge, type DesktopBridge } from "./desktopBridge";
import { errorText } from "../offline/storageErrors";
import { SHELL_OPEN_COMMAND } from "./externalLinks";
import { fileNameOf, folderOf } from "./savePaths";
import type { SaveOutcome } from "./saveFile";

const SAVE_DIALOG_COMMAND = "plugin:dialog|save";
const WRITE_FILE_COMMAND = "plugin:fs|write_file";
const SAVED_TOAST_MS = 6_000;
const SHOW_IN_FOLDER_LABEL = "Show in folder";

function saveDialogFilter(mimeType: string): { name: string; extensions: string[] } {
  return mimeType === "application/pdf" ? { name: "PDF", extensions: ["pdf"] } : { name: "All Files", extensions: ["*"] };
}

// Opens the folder that holds the saved file in the system's file manager. Failures are left to
// the caller; the toast action does not wait for them, so they surface as unhandled rejections.
export async function revealSavedFile(path: string): Promise<void> {
  const bridge = desktopBridge();
  if (bridge === null) return;
  await bridge.invoke(SHELL_OPEN_COMMAND, { path: folderOf(path) });
}

export async function saveOnDesktop(bridge: DesktopBridge, blob: Blob, fileName: string, mimeType: string): Promise<SaveOutcome> {
  try {
    const chosen = await bridge.invoke(SAVE_DIALOG_COMMAND, { defaultPath: fileName, filters: [saveDialogFilter(mimeType)] });
    if (typeof chosen !== "string" || chosen === "") return "cancelled";
    const data = Array.from(new Uint8Array(await blob.arrayBuffer()));
    await bridge.invoke(WRITE_FILE_COMMAND, { path: chosen, data });
    toast.success(`Saved: ${fileNameOf(chosen)}`, {
      duration: SAVED_TOAST_MS,
      action: { label: SHOW_IN_FOLDER_LABEL, onClick: () => void revealSavedFile(chosen) },
    });
    return "saved";
  } catch (error) {
    if (errorText(error).toLowerCase().includes("cancel")) return "cancelled";
    console.error("Desktop save failed:", error);
    toast.error("Failed to save file");
    throw error;
  }
}
