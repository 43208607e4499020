// The green bar on top of an e-mailed call sheet that asks its recipient to confirm receipt and
// presence, confirms once (by itself when the link asks so), and thanks them. A confirmation the
// server did not record says so and may be tried again: the production team would otherwise count
// on someone who never reached them.
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

import { confirmCallsheetReceipt } from "../../data/callsheetReceipt";

export const RECEIPT_CONFIRMED_TOAST = "Your presence has been confirmed. The production team has been notified.";

export interface ReceiptConfirmBannerProps {
  trackingToken: string | null;
  onConfirmed?: () => void;
  alreadyConfirmed?: boolean;
  autoConfirm?: boolean;
}

type Stage = "waiting" | "confirming" | "confirmed" | "failed";

export function ReceiptConfirmBanner({
  trackingToken,
  onConfirmed,
  alreadyConfirmed = false,
  autoConfirm = false,
}: ReceiptConfirmBannerProps) {
  const [stage, setStage] = useState<Stage>(alreadyConfirmed ? "confirmed" : "waiting");
  const tried = useRef(false);
  const thanked = useRef(false);
  const confirmedHandler = useRef(onConfirmed);
  confirmedHandler.current = onConfirmed;

  // At most one confirmation per visit, however often it is asked for.
  const confirm = useCallback(async () => {
    if (!trackingToken || tried.current) return;
    tried.current = true;
    setStage("confirming");
    if (!(await confirmCallsheetReceipt(trackingToken))) {
      tried.current = false;
      setStage("failed");
      return;
    }
    setStage("confirmed");
    confirmedHandler.current?.();
  }, [trackingToken]);

  useEffect(() => {
    if (autoConfirm && !alreadyConfirmed) void confirm();
  }, [autoConfirm, alreadyConfirmed, confirm]);

  useEffect(() => {
    if (stage !== "confirmed" || thanked.current) return;
    thanked.current = true;
    toast.success(RECEIPT_CONFIRMED_TOAST, { position: "top-center", duration: Infinity, closeButton: true });
  }, [stage]);

  return (
    <div role="status" className="sticky top-0 z-40 w-full bg-emerald-600 px-4 py-2.5 text-sm text-white shadow-sm" data-rk-receipt={stage}>
      <div className="mx-auto flex max-w-5xl flex-wrap items-center justify-center gap-3 text-center">
        {stage === "waiting" || stage === "failed" ? (
          <>
            <span>
              {stage === "failed"
                ? "Your presence could not be confirmed. Check your connection and try again."
                : "Please confirm you have received this callsheet and will be present"}
            </span>
            <Button
              size="sm"
              variant="secondary"
              leadingIcon={<Icon name="check" size="sm" />}
              onClick={() => void confirm()}
              disabled={!trackingToken}
            >
              {stage === "failed" ? "Try again" : "Confirm presence"}
            </Button>
          </>
        ) : stage === "confirming" ? (
          <span className="inline-flex items-center gap-2">
            <Icon name="loader-2" size="sm" className="animate-spin" />
            Confirming your presence…
          </span>
        ) : (
          <span className="inline-flex items-center gap-2 font-medium">
            <Icon name="check" size="sm" />
            Presence confirmed
          </span>
        )}
      </div>
    </div>
  );
}
