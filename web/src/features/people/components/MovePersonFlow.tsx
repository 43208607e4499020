// The people page's move of one person between cast and crew: reads what the person is linked to,
// shows the dialog, runs the move and tells the user what happened. A preview that arrives after
// the page has moved on to another person is dropped.
import { useEffect, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import { refusePreviewWrite, useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";

import { useProjectCast } from "../data/useProjectCast";
import { usePersonKindSwitch } from "../data/usePersonKindSwitch";
import { MOVE_PREVIEW_FAILED_TEXT, moveErrorText, type MoveInput, type MovePreview, type PersonKind } from "../model/personMove";
import { MovePersonDialog } from "./MovePersonDialog";

export interface MovePersonFlowProps {
  projectId: string;
  kind: PersonKind;
  memberId: string;
  onClose: () => void;
}

export function MovePersonFlow({ projectId, kind, memberId, onClose }: MovePersonFlowProps) {
  const isSandbox = useIsPresetSandbox();
  const { loadPreview, switchKind } = usePersonKindSwitch(projectId);
  const { cast } = useProjectCast(projectId);
  const [loaded, setLoaded] = useState<{ key: string; preview: MovePreview } | null>(null);
  const [busy, setBusy] = useState(false);
  const key = `${kind}:${memberId}`;
  // The page may hand a new closer on every render; the preview is read once per person.
  const close = useRef(onClose);
  useEffect(() => {
    close.current = onClose;
  });

  useEffect(() => {
    let current = true;
    loadPreview(kind, memberId).then(
      (preview) => {
        if (current) setLoaded({ key: `${kind}:${memberId}`, preview });
      },
      (error: unknown) => {
        if (!current) return;
        toast.error(writeErrorCopy(error, MOVE_PREVIEW_FAILED_TEXT));
        close.current();
      },
    );
    return () => {
      current = false;
    };
  }, [kind, memberId, loadPreview]);

  const preview = loaded?.key === key ? loaded.preview : null;
  const characterNames = useMemo(() => cast.map((member) => member.character_name), [cast]);

  const confirm = async (input: MoveInput) => {
    if (!preview || busy) return;
    if (isSandbox) {
      refusePreviewWrite("Moving people");
      return;
    }
    setBusy(true);
    try {
      await switchKind({ preview, input });
      toast.info(`${preview.displayName} moved to ${preview.to}`);
      onClose();
    } catch (error) {
      toast.error(moveErrorText(error));
    } finally {
      setBusy(false);
    }
  };

  return (
    <MovePersonDialog
      open
      onOpenChange={(open) => {
        if (!open && !busy) onClose();
      }}
      preview={preview}
      existingCharacterNames={characterNames}
      contactDefaultRole={preview?.contactDefaultRole ?? null}
      busy={busy}
      onConfirm={(input) => void confirm(input)}
    />
  );
}
