// Offers a newer deployed build of the page as a toast that stays until the user updates or
// dismisses it. Renders nothing itself.
import { useEffect } from "react";
import { toast } from "sonner";

import { useWebUpdateCheck } from "./webUpdateCheck";

export const WEB_UPDATE_TOAST_ID = "reelmark-update-available";

export function WebUpdateToast() {
  const { updateAvailable, checking, reload, dismiss } = useWebUpdateCheck();

  useEffect(() => {
    if (!updateAvailable) {
      toast.dismiss(WEB_UPDATE_TOAST_ID);
      return;
    }
    toast.info("A new version is available.", {
      id: WEB_UPDATE_TOAST_ID,
      duration: Infinity,
      position: "bottom-right",
      action: {
        label: checking ? "Checking..." : "Update now",
        onClick: (event) => {
          // The toast stays while the new build is checked and loaded.
          event.preventDefault();
          if (!checking) void reload();
        },
      },
      cancel: { label: "Dismiss", onClick: dismiss },
      onDismiss: dismiss,
    });
  }, [updateAvailable, checking, reload, dismiss]);

  return null;
}
