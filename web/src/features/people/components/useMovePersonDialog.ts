// The people page's move action: opening the dialog for one row, reading its preview (dropping one
// that arrives for a row no longer shown), running the move and telling the user what happened.
import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";

import { refusePreviewWrite, useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";

import { usePersonKindSwitch } from "../data/usePersonKindSwitch";
import { MOVE_PREVIEW_FAILED_TEXT, moveErrorText, type MoveInput, type MovePreview, type PersonKind } from "../model/personMove";
import type { MovePersonDialogProps } from "./MovePersonDialog";

export type MoveDialogState = Pick<MovePersonDialogProps, "open" | "onOpenChange" | "preview" | "busy" | "onConfirm">;

export function useMovePersonDialog(projectId: string | null): { start: (kind: PersonKind, id: string) => void; dialog: MoveDialogState } {
  const isSandbox = useIsPresetSandbox();
  const { loadPreview, switchKind } = usePersonKindSwitch(projectId);
  const [open, setOpen] = useState(false);
  const [preview, setPreview] = useState<MovePreview | null>(null);
  const [busy, setBusy] = useState(false);
  const shown = useRef<string | null>(null);

  const close = useCallback(() => {
    shown.current = null;
    setOpen(false);
    setPreview(null);
  }, []);

  const start = useCallback(
    (kind: PersonKind, id: string) => {
      const key = `${kind}:${id}`;
      shown.current = key;
      setPreview(null);
      setOpen(true);
      loadPreview(kind, id).then(
        (loaded) => {
          if (shown.current === key) setPreview(loaded);
        },
        (error: unknown) => {
          if (shown.current !== key) return;
          close();
          toast.error(writeErrorCopy(error, MOVE_PREVIEW_FAILED_TEXT));
        },
      );
    },
    [close, loadPreview],
  );

  const onConfirm = async (input: MoveInput) => {
    if (!preview || busy) return;
    if (isSandbox) {
      refusePreviewWrite("Moving people");
      return;
    }
    setBusy(true);
    try {
      await switchKind({ preview, input });
      toast.info(`${preview.displayName} moved to ${preview.to}`);
      close();
    } catch (error) {
      toast.error(moveErrorText(error));
    } finally {
      setBusy(false);
    }
  };

  const onOpenChange = (next: boolean) => {
    if (!next && !busy) close();
  };

  return { start, dialog: { open, onOpenChange, preview, busy, onConfirm: (input) => void onConfirm(input) } };
}
