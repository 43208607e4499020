// The desktop updater's flow: the quiet start-up check, the check the menu asks for, the prompt,
// and the download, install and relaunch. Its flags keep one prompt, one download and one manual
// check at a time; the start-up check yields to all three.
import { toast } from "sonner";

import { readKey, writeKey } from "@/lib/auth/authStorage";
import type { DesktopBridge } from "@/lib/desktop/desktopBridge";
import { advance, NO_PROGRESS, progressText } from "./downloadProgress";
import { describeUpdateCheckError, describeUpdateInstallError, errorText } from "./updateErrors";
import { updatePromptText } from "./updatePrompt";
import { CHECK_TIMEOUT_MS, declinedUpdateKey } from "./updateSettings";
import {
  askUpdateNow,
  checkForUpdate,
  downloadAndInstall,
  relaunch,
  showUpdateMessage,
  type AvailableUpdate,
  type DownloadEvent,
} from "./updaterCommands";

export const ALREADY_DOWNLOADING_TEXT = "An update is already downloading.";
export const UP_TO_DATE_TEXT = "Reelmark is up to date.";
export const RESTART_BY_HAND_TEXT = "The update is installed. Quit and reopen Reelmark to finish.";

export interface DesktopUpdater {
  startupCheck(): Promise<void>;
  manualCheck(): Promise<void>;
}

export function createDesktopUpdater(bridge: DesktopBridge): DesktopUpdater {
  const flags = { promptOpen: false, downloading: false, manualCheck: false, startupDone: false };

  const isDeclined = (version: string) => readKey("session", declinedUpdateKey(version)) === "1";

  async function install(update: AvailableUpdate): Promise<void> {
    if (flags.downloading) return;
    flags.downloading = true;
    const title = `Downloading Reelmark ${update.version}…`;
    const toastId = toast.loading(title, { duration: Infinity });
    let progress = NO_PROGRESS;
    let shown = "";
    let settled = false;
    const onEvent = (event: DownloadEvent) => {
      // A straggling event must not bring back the toast once it has been dismissed.
      if (settled) return;
      progress = advance(progress, event);
      if (event.event === "Started") {
        const length = event.data.contentLength;
        console.info("[Updater] Download started", length === null ? "(length unknown)" : `${length} bytes`);
      } else if (event.event === "Finished") {
        console.info("[Updater] Download finished, installing…");
      }
      // Chunks arrive far more often than the rounded line changes.
      const line = progressText(progress);
      if (line === shown) return;
      shown = line;
      toast.loading(title, { id: toastId, description: line, duration: Infinity });
    };
    try {
      try {
        await downloadAndInstall(bridge, onEvent);
      } catch (error) {
        settled = true;
        toast.dismiss(toastId);
        console.error("[Updater] downloadAndInstall failed:", error);
        await showUpdateMessage(bridge, describeUpdateInstallError(errorText(error)), "error");
        return;
      }
      settled = true;
      toast.dismiss(toastId);
      try {
        await relaunch(bridge);
      } catch (error) {
        console.warn("[Updater] relaunch:", errorText(error));
        await showUpdateMessage(bridge, RESTART_BY_HAND_TEXT, "info");
      }
    } finally {
      flags.downloading = false;
    }
  }

  async function offer(update: AvailableUpdate): Promise<void> {
    flags.promptOpen = true;
    let accepted: boolean;
    try {
      accepted = await askUpdateNow(bridge, updatePromptText(update));
    } finally {
      flags.promptOpen = false;
    }
    if (accepted) await install(update);
    else writeKey("session", declinedUpdateKey(update.version), "1");
  }

  async function startupCheck(): Promise<void> {
    if (flags.startupDone) return;
    flags.startupDone = true;
    try {
      let update: AvailableUpdate | null;
      try {
        update = await checkForUpdate(bridge, CHECK_TIMEOUT_MS);
      } catch (error) {
        console.debug("[Updater] Background check skipped or failed:", errorText(error));
        return;
      }
      if (!update || isDeclined(update.version)) return;
      if (flags.promptOpen || flags.downloading || flags.manualCheck) return;
      await offer(update);
    } catch (error) {
      console.debug("[Updater] Startup nudge failed:", error);
    }
  }

  async function manualCheck(): Promise<void> {
    if (flags.promptOpen) return;
    try {
      if (flags.downloading) {
        await showUpdateMessage(bridge, ALREADY_DOWNLOADING_TEXT, "info");
        return;
      }
      if (flags.manualCheck) return;
      flags.manualCheck = true;
      try {
        let update: AvailableUpdate | null;
        try {
          update = await checkForUpdate(bridge, CHECK_TIMEOUT_MS);
        } catch (error) {
          const text = errorText(error);
          console.warn("[Updater] Update check failed:", text);
          await showUpdateMessage(bridge, describeUpdateCheckError(text), "warning");
          return;
        }
        if (!update) await showUpdateMessage(bridge, UP_TO_DATE_TEXT, "info");
        else await offer(update);
      } finally {
        flags.manualCheck = false;
      }
    } catch (error) {
      console.error("[Updater] Unexpected error:", error);
      const text = errorText(error);
      if (text.includes("import") || text.includes("module")) {
        console.warn("[Updater] Updater plugin not available in this build.");
        return;
      }
      await showUpdateMessage(bridge, describeUpdateInstallError(text), "error").catch(() => undefined);
    }
  }

  return { startupCheck, manualCheck };
}
