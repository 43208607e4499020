// The notice at the top of the phone layout that the mobile product is still being built.
import { DismissibleNotice } from "@/components/primitives/DismissibleNotice/DismissibleNotice";
import { useMobileWebNotice } from "./useMobileWebNotice";

export function MobileWebNotice() {
  const { open, dismiss } = useMobileWebNotice();
  return (
    <div style={{ padding: "0 16px", marginBottom: open ? 12 : 0 }}>
      <DismissibleNotice open={open} onDismiss={dismiss} dismissLabel="Dismiss the mobile notice" data-testid="mobile-in-progress-notice">
        We are still building Reelmark for mobile, so parts of it are unfinished here. Open the same link on a desktop for the whole
        product.
      </DismissibleNotice>
    </div>
  );
}
