// The full-window editor in which a shot's storyboard frame is sketched. Nothing is stored until
// "Save storyboard": the frame becomes the shot's storyboard picture and the sketch is kept with
// it, so reopening continues the drawing. Closing or cancelling discards the sketch.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Z_LAYERS } from "@/styles/zLayers";

import { storyboardSketchKey, useShotStoryboardSketch } from "../../data/shotStoryboardSketch";
import { storyboardFrameName } from "../../model/storyboardFrame";
import { saveStoryboardSketch } from "./saveStoryboardSketch";
import { StoryboardBlockedNotice } from "./StoryboardBlockedNotice";
import { sketchShapes } from "./storyboardCanvas";
import { StoryboardSketchCanvas } from "./StoryboardSketchCanvas";

export const STORYBOARD_BLOCKED_TEXT = "Could not load this shot's saved storyboard. Editing is blocked so it cannot be overwritten.";
const SAVE_BLOCKED_TEXT = "The saved storyboard could not be loaded, so saving is blocked.";

export interface ShotStoryboardEditorProps {
  shotId: string;
  projectId: string;
  /** The shot number; may be empty. */
  shotLabel: string;
  /** The shot's current storyboard, when it has one. */
  initialImageUrl?: string | null;
  onClose: () => void;
  onSaved: (path: string) => void;
}

// Focus goes back where it was when the editor closes.
function useReturnFocus() {
  useEffect(() => {
    const before = document.activeElement;
    return () => {
      if (before instanceof HTMLElement && before.isConnected) before.focus();
    };
  }, []);
}

export function ShotStoryboardEditor({
  shotId,
  projectId,
  shotLabel,
  initialImageUrl = null,
  onClose,
  onSaved,
}: ShotStoryboardEditorProps) {
  const client = useQueryClient();
  const titleId = useId();
  const sketch = useShotStoryboardSketch(shotId, !!initialImageUrl);
  const loading = !!initialImageUrl && sketch.isPending;
  const [editor, setEditor] = useState<Editor | null>(null);
  const [blocked, setBlocked] = useState(false);
  const [saving, setSaving] = useState(false);
  useReturnFocus();

  const block = useCallback(() => {
    toast.error(STORYBOARD_BLOCKED_TEXT);
    setBlocked(true);
  }, []);

  // Drawing waits while blocked; the rule goes with the block.
  useEffect(() => {
    if (!editor || !blocked) return;
    editor.updateInstanceState({ isReadonly: true });
    return () => {
      if (!editor.isDisposed) editor.updateInstanceState({ isReadonly: false });
    };
  }, [editor, blocked]);

  const save = async () => {
    if (!editor || saving) return;
    if (blocked) {
      toast.error(SAVE_BLOCKED_TEXT);
      return;
    }
    const shapes = sketchShapes(editor);
    if (shapes.length === 0) {
      toast.error("Draw something first.");
      return;
    }
    setSaving(true);
    try {
      const { path, snapshot } = await saveStoryboardSketch(editor, shapes, { shotId, projectId, previousPath: initialImageUrl });
      client.setQueryData(storyboardSketchKey(shotId), snapshot);
      onSaved(path);
      toast.success("Storyboard saved");
      onClose();
    } catch (error) {
      console.error("[ShotStoryboardEditor.save]", error);
      toast.error(error instanceof Error && error.message ? error.message : "Failed to save storyboard");
    } finally {
      setSaving(false);
    }
  };

  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-labelledby={titleId}
      className="fixed inset-0 flex flex-col bg-[#0b0b0c] text-neutral-100"
      style={{ zIndex: Z_LAYERS.modalContent }}
      // The page's own shortcuts stay out of the drawing; the canvas hears its keys first.
      onKeyDown={(event) => event.stopPropagation()}
      onKeyUp={(event) => event.stopPropagation()}
    >
      <header className="flex h-12 shrink-0 items-center gap-2 border-b border-white/10 px-3">
        <h2 id={titleId} className="min-w-0 flex-1 truncate text-sm font-semibold">
          {storyboardFrameName(shotLabel)}
        </h2>
        <Button variant="ghost" size="sm" onClick={onClose} disabled={saving} style={{ color: "inherit" }}>
          Cancel
        </Button>
        <Button
          size="sm"
          onClick={() => void save()}
          loading={saving}
          disabled={loading || blocked || !editor}
          leadingIcon={<Icon name="check" size="sm" />}
        >
          Save storyboard
        </Button>
        <button
          type="button"
          aria-label="Close"
          onClick={onClose}
          disabled={saving}
          className="rounded-md p-1.5 text-neutral-300 hover:bg-white/10 disabled:opacity-50"
        >
          <Icon name="x" size="md" />
        </button>
      </header>
      <div className="relative min-h-0 flex-1">
        {loading ? (
          <div className="flex h-full items-center justify-center gap-2 text-sm text-neutral-400">
            <Icon name="loader" size="md" className="animate-spin" />
            Loading storyboard
          </div>
        ) : (
          <StoryboardSketchCanvas
            shotId={shotId}
            projectId={projectId}
            shotLabel={shotLabel}
            initialImageUrl={initialImageUrl}
            snapshot={sketch.data ?? null}
            onEditor={setEditor}
            onBlocked={block}
          />
        )}
        {blocked ? <StoryboardBlockedNotice onClose={onClose} onStartOver={() => setBlocked(false)} /> : null}
      </div>
    </div>
  );
}
