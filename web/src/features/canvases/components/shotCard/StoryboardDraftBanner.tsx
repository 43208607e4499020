// The banner shown while a storyboard is sketched in a frame beside a shot card: it turns the
// sketch into the card's picture and its shot's storyboard, or throws the frame away.
import Check from "lucide-react/icons/check";
import LoaderCircle from "lucide-react/icons/loader-circle";
import { useState, type SyntheticEvent } from "react";
import { toast } from "sonner";
import { useEditor, useValue, type Editor, type TLShapeId } from "tldraw";

import { canvasContextMirror } from "../CanvasContext";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { storyboardDraft, type StoryboardDraft } from "./canvasAtoms";
import { attachStoryboardPicture } from "./shotCardActions";

const stop = (event: SyntheticEvent) => event.stopPropagation();

function backToCard(editor: Editor, draft: StoryboardDraft) {
  storyboardDraft.set(null);
  const bounds = editor.getShapePageBounds(draft.cardShapeId as TLShapeId);
  if (bounds) editor.zoomToBounds(bounds, { inset: 80, animation: { duration: 300 } });
}

async function sketchOf(editor: Editor, draft: StoryboardDraft, frame: TLShapeId): Promise<File | null> {
  const bounds = editor.getShapePageBounds(frame);
  if (!bounds) throw new Error("Could not measure the draw frame.");
  const inside = editor.getCurrentPageShapes().filter((shape) => shape.id !== frame && editor.getShapePageBounds(shape)?.collides(bounds));
  if (inside.length === 0) return null;
  const image = await editor.toImage(inside, { format: "png", background: true, padding: 0, scale: 2, bounds });
  if (!image?.blob) throw new Error("Could not save storyboard.");
  return new File([image.blob], `storyboard-${draft.shotId ?? "draft"}.png`, { type: "image/png" });
}

export function StoryboardDraftBanner() {
  const editor = useEditor();
  const draft = useValue("storyboard draft", () => storyboardDraft.get(), []);
  const [saving, setSaving] = useState(false);
  if (!draft) return null;
  const frameId = draft.frameShapeId as TLShapeId;

  const cancel = () => {
    if (editor.getShape(frameId)) editor.deleteShape(frameId);
    backToCard(editor, draft);
  };

  const confirm = async () => {
    if (!editor.getShape(frameId)) return storyboardDraft.set(null);
    setSaving(true);
    try {
      const file = await sketchOf(editor, draft, frameId);
      if (!file) {
        toast.error("Draw something inside the frame first.");
        return;
      }
      const target = { cardId: draft.cardShapeId, shotId: draft.shotId, projectId: draft.projectId };
      if (!(await attachStoryboardPicture(editor, target, file, canvasContextMirror.documentId))) return;
      editor.deleteShape(frameId);
      backToCard(editor, draft);
      toast.success("Storyboard saved.");
    } catch (failure) {
      console.error("[StoryboardDraftBanner.confirm]", failure);
      toast.error(failure instanceof Error && failure.message ? failure.message : "Could not save storyboard.");
    } finally {
      setSaving(false);
    }
  };

  const buttonStyle = { height: 32, padding: "0 12px", borderRadius: 10, border: "none", cursor: "pointer", fontSize: 13 } as const;
  return (
    <div
      role="region"
      aria-label="Storyboard draft"
      onPointerDown={stop}
      onMouseDown={stop}
      style={{
        position: "absolute",
        left: "50%",
        bottom: 80,
        transform: "translateX(-50%)",
        zIndex: 400,
        display: "flex",
        alignItems: "center",
        gap: 12,
        padding: "8px 10px 8px 16px",
        background: theme.panelBg,
        border: theme.pillBorder,
        borderRadius: theme.pillRadius,
        boxShadow: theme.pillShadow,
        color: theme.text,
        fontFamily: theme.font,
        fontSize: 13,
        pointerEvents: "all",
      }}
    >
      <span>
        Drawing for <strong>{draft.shotNumber.trim() || "shot"}</strong> storyboard
      </span>
      <button type="button" disabled={saving} onClick={cancel} style={{ ...buttonStyle, background: theme.chipBg, color: theme.text }}>
        Cancel
      </button>
      <button
        type="button"
        disabled={saving}
        onClick={() => void confirm()}
        style={{ ...buttonStyle, background: theme.cta, color: "#fff", display: "inline-flex", alignItems: "center", gap: 6 }}
      >
        {saving ? <LoaderCircle size={14} className="animate-spin" /> : <Check size={14} />}
        Use as storyboard
      </button>
    </div>
  );
}
