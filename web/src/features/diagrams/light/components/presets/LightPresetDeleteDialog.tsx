// Asks before a preset is deleted. Lights set from it keep their name and settings.
import { useState } from "react";

import { AlertDialog } from "@/components/primitives/AlertDialog";

import { useLightPresets } from "../../data/useLightPresets";
import type { LightPreset } from "../../model/lightPresets";
import { KEEP_KEYS_FROM_CANVAS, useHoldPopoverOpen } from "./presetDialogGuards";

export interface LightPresetDeleteDialogProps {
  preset: LightPreset;
  onClose: () => void;
  onReturnFocus: () => void;
}

export function LightPresetDeleteDialog({ preset, onClose, onReturnFocus }: LightPresetDeleteDialogProps) {
  useHoldPopoverOpen();
  const { deletePreset } = useLightPresets();
  const [deleting, setDeleting] = useState(false);
  const confirm = async () => {
    setDeleting(true);
    try {
      await deletePreset(preset.id);
      onClose();
    } catch {
      // The toast says why; the dialog stays for another try.
      setDeleting(false);
    }
  };
  return (
    <AlertDialog open onOpenChange={(open) => !open && onClose()}>
      <AlertDialog.Content
        {...KEEP_KEYS_FROM_CANVAS}
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          onReturnFocus();
        }}
      >
        <AlertDialog.Header>
          <AlertDialog.Title>{`Delete the preset ${preset.name}?`}</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>
            It is removed from your presets. Diagrams that use it are not affected: every light keeps its name and its settings.
          </AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action
            disabled={deleting}
            onClick={(event) => {
              // The dialog closes itself only once the preset is gone.
              event.preventDefault();
              void confirm();
            }}
          >
            Delete
          </AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
