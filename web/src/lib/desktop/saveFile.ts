// The one way an export reaches the user's disk, in whichever host the page runs.
import { desktopBridge } from "./desktopBridge";
import { isIosNative } from "../host/host";
import { saveOnDesktop } from "./desktopSave";
import { downloadBlob } from "./downloadBlob";
import { shareOnIos } from "./mobileShare";

// Resolves once the file is saved, shared or downloaded, or when the user cancels; rejects, after
// an error toast, when saving failed.
export async function saveFile(blob: Blob, fileName: string, mimeType = "application/pdf"): Promise<void> {
  const bridge = desktopBridge();
  if (bridge !== null) return saveOnDesktop(bridge, blob, fileName, mimeType);
  if (isIosNative()) return shareOnIos(blob, fileName);
  downloadBlob(blob, fileName);
}
