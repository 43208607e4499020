// Offers a newer deployed build of the page as a toast that stays until the user updates or
// dismisses it. Renders nothing itself.
import { useEffect, useRef } from "react";
import { toast } from "sonner";

import { useWebUpdateCheck } from "@/lib/updates/webUpdateCheck";

export const WEB_UPDATE_TOAST_ID = "reelmark-update-available";

export function WebUpdateToast() {
  const { updateAvailable, checking, reload, dismiss } = useWebUpdateCheck();
  // The toast facility applies a dismissal a frame or two late, so dismissing a toast that was
  // never shown could remove the offer created just after it.
  const shown = useRef(false);

  useEffect(() => {
    if (!updateAvailable) {
      if (shown.current) toast.dismiss(WEB_UPDATE_TOAST_ID);
      shown.current = false;
      return;
    }
    shown.current = true;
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
