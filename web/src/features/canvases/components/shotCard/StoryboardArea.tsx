// The 16:9 storyboard area at the top of a shot card: its picture, the buttons that upload or draw
// one, and the highlight while a dragged picture hovers over the card.
import ImageIcon from "lucide-react/icons/image";
import LoaderCircle from "lucide-react/icons/loader-circle";
import { useEffect, useRef, type CSSProperties, type ReactNode } from "react";

import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { CARD_SURFACE } from "./shotCardStyles";
import { useStoryboardPicture } from "./useStoryboardPicture";

export const STORYBOARD_FILE_TYPES = "image/png,image/jpeg,image/gif,image/webp";

// The replace and draw buttons of a card with a picture appear on hover, on keyboard focus and
// on touch screens, where there is no hover; while the card is edited they always show.
const HOVER_STYLE = `.rk-storyboard-actions { opacity: 0; transition: opacity 120ms; }
.rk-storyboard-area:hover .rk-storyboard-actions, .rk-storyboard-area:focus-within .rk-storyboard-actions,
.rk-storyboard-area[data-editing] .rk-storyboard-actions { opacity: 1; }
@media (pointer: coarse) { .rk-storyboard-actions { opacity: 1; } }`;

/** The 16:9 box that holds the picture, shared with the card's picture in exports. */
export const STORYBOARD_BOX: CSSProperties = {
  position: "relative",
  aspectRatio: "16 / 9",
  background: CARD_SURFACE.bg2,
  display: "grid",
  placeItems: "center",
};

export interface StoryboardAreaProps {
  /** The storyboard reference the card shows, if any. */
  reference: string | null;
  isReadonly: boolean;
  isEditing: boolean;
  isDropTarget: boolean;
  uploading: boolean;
  /** Bumped by the toolbar to open this card's file chooser. */
  chooseRequest: number;
  onFile: (file: File) => void;
  onDraw: () => void;
  children?: ReactNode;
}

const smallButton: CSSProperties = {
  display: "inline-flex",
  alignItems: "center",
  gap: 4,
  height: 24,
  padding: "0 9px",
  borderRadius: 999,
  border: "none",
  background: "#000000A0",
  color: theme.text,
  fontSize: 11,
  cursor: "pointer",
};

// The two buttons of an edited card without a picture share the whole area.
const largeButton: CSSProperties = {
  ...smallButton,
  flex: 1,
  height: "100%",
  justifyContent: "center",
  borderRadius: 12,
  background: CARD_SURFACE.bg,
  border: CARD_SURFACE.dashed,
  fontSize: 13,
};

export function StoryboardArea(props: StoryboardAreaProps) {
  const { reference, isReadonly, isEditing, isDropTarget, uploading } = props;
  const { picture, onError } = useStoryboardPicture(reference);
  const hasReference = !!reference;
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (props.chooseRequest > 0 && !isReadonly) input.current?.click();
  }, [props.chooseRequest, isReadonly]);
  const button = (label: string, title: string, onClick: () => void, busy = false, style = smallButton) => (
    <button
      type="button"
      title={title}
      disabled={uploading}
      {...stopCanvasEvents}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
      style={style}
    >
      {busy && uploading ? <LoaderCircle size={12} className="animate-spin" /> : null}
      {label}
    </button>
  );
  const upload = () => input.current?.click();
  return (
    <div className="rk-storyboard-area" data-rk-storyboard="" data-editing={isEditing ? "" : undefined} style={STORYBOARD_BOX}>
      <style>{HOVER_STYLE}</style>
      {picture ? (
        <img src={picture} alt="" onError={onError} style={{ width: "100%", height: "100%", objectFit: "cover" }} draggable={false} />
      ) : isEditing && !isReadonly && !hasReference ? (
        <span style={{ position: "absolute", inset: 10, display: "flex", gap: 10 }}>
          {button("Upload image", "Upload a storyboard image", upload, true, largeButton)}
          {button("Draw storyboard", "Open a draw frame on the canvas to sketch a storyboard", props.onDraw, false, largeButton)}
        </span>
      ) : (
        <span style={{ color: theme.textFaint, display: "flex", flexDirection: "column", alignItems: "center", gap: 6, fontSize: 12 }}>
          <ImageIcon size={22} />
          {isReadonly ? (
            "No storyboard"
          ) : hasReference ? null : (
            <span style={{ display: "flex", gap: 6 }}>
              {button("Upload image", "Upload a storyboard image", upload, true)}
              {button("Draw storyboard", "Open a draw frame on the canvas to sketch a storyboard", props.onDraw)}
            </span>
          )}
        </span>
      )}
      {hasReference && !isReadonly ? (
        <span className="rk-storyboard-actions" style={{ position: "absolute", top: 8, right: 8, display: "flex", gap: 6 }}>
          {button("Replace", "Replace storyboard image", upload, true)}
          {button("Draw", "Draw a new storyboard on the canvas", props.onDraw)}
        </span>
      ) : null}
      {isDropTarget ? (
        <div
          style={{
            position: "absolute",
            inset: 0,
            border: `2px dashed ${theme.accent}`,
            background: `${theme.accent}2E`,
            display: "grid",
            placeItems: "center",
            pointerEvents: "none",
          }}
        >
          <span style={{ ...smallButton, background: theme.accent, color: "#fff" }}>Drop to attach</span>
        </div>
      ) : null}
      {props.children}
      <input
        ref={input}
        type="file"
        hidden
        aria-label="Storyboard image"
        accept={STORYBOARD_FILE_TYPES}
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) props.onFile(file);
        }}
      />
    </div>
  );
}
