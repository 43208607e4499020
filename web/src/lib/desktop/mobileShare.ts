// Saving a file on the iOS app shell: the file goes into the app's cache folder through the
// shell's file system and is offered in the system share sheet, from where the user keeps it.
import { toast } from "sonner";

import { MOBILE_BRIDGE_GLOBAL } from "../host/host";
import { errorText } from "../offline/storageErrors";
import type { SaveOutcome } from "./saveFile";

interface MobileFilesystem {
  writeFile(options: { path: string; data: string; directory: "CACHE" }): Promise<{ uri: string }>;
}
interface MobileShareSheet {
  share(options: { title: string; url: string }): Promise<unknown>;
}
interface MobileFileBridge {
  Plugins?: { Filesystem?: MobileFilesystem; Share?: MobileShareSheet };
}

function mobilePlugins(): { files: MobileFilesystem; share: MobileShareSheet } {
  const bridge = (window as unknown as Record<string, MobileFileBridge | undefined>)[MOBILE_BRIDGE_GLOBAL];
  const files = bridge?.Plugins?.Filesystem;
  const share = bridge?.Plugins?.Share;
  if (files === undefined || share === undefined) throw new Error("The app shell offers no file system or share sheet");
  return { files, share };
}

function base64Of(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      const url = String(reader.result);
      resolve(url.slice(url.indexOf(",") + 1));
    };
    reader.onerror = () => reject(reader.error ?? new Error("The file could not be read"));
    reader.readAsDataURL(blob);
  });
}

export async function shareOnIos(blob: Blob, fileName: string): Promise<SaveOutcome> {
  try {
    const { files, share } = mobilePlugins();
    const written = await files.writeFile({ path: fileName, data: await base64Of(blob), directory: "CACHE" });
    await share.share({ title: fileName, url: written.uri });
    return "saved";
  } catch (error) {
    if (errorText(error).includes("cancel")) return "cancelled";
    console.error("Native share failed:", error);
    toast.error("Failed to share file");
    throw error;
  }
}
