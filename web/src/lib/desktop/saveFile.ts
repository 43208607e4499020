// The one way an export reaches the user's disk, in whichever host the page runs.
import { desktopBridge } from "./desktopBridge";
import { isIosNative } from "../host/host";
import { saveOnDesktop } from "./desktopSave";
import { downloadBlob } from "./downloadBlob";
import { shareOnIos } from "./mobileShare";

/** Whether the file reached the user, or the user closed the dialog or share sheet without it. */
export type SaveOutcome = "saved" | "cancelled";

// Resolves once the file is saved, shared or downloaded ("saved"), or when the user cancels
// ("cancelled"); rejects, after an error toast, when saving failed. A browser download cannot be
// cancelled from the page's side, so it is always "saved".
export async function saveFile(blob: Blob, fileName: string, mimeType = "application/pdf"): Promise<SaveOutcome> {
  const bridge = desktopBridge();
  if (bridge !== null) return saveOnDesktop(bridge, blob, fileName, mimeType);
  if (isIosNative()) return shareOnIos(blob, fileName);
  downloadBlob(blob, fileName);
  return "saved";
}
