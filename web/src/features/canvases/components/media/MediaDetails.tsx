// The strip under a media card's picture: its title and description. A tap on a field of a
// writable canvas opens it for typing; Enter commits, Escape restores, leaving commits a change.
import { useState } from "react";
import { useEditor, type TLShapeId } from "tldraw";

import { MEDIA_DETAILS_HEIGHT, linkHost } from "../../model/mediaDetails";
import { stopCanvasEvents } from "../cardEvents";
import { CARD_SURFACE } from "../shotCard/shotCardStyles";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { updateMediaShape } from "./mediaShapeUpdates";

type DetailField = "title" | "description";

export function MediaDetails({
  shape,
  sourceUrl,
  selected,
  readonly,
}: {
  shape: MediaShape;
  sourceUrl: string;
  selected: boolean;
  readonly: boolean;
}) {
  const { kind, title, description } = shape.props;
  const editing = selected && !readonly;
  const linkShown = kind === "embed" && shape.meta.hideLink !== true;
  return (
    <div
      data-rk-media-details=""
      style={{
        height: MEDIA_DETAILS_HEIGHT,
        flex: "none",
        boxSizing: "border-box",
        padding: "10px 14px",
        display: "flex",
        flexDirection: "column",
        gap: 4,
        background: CARD_SURFACE.bg,
        borderTop: `1px solid ${theme.divider}`,
        overflow: "hidden",
      }}
    >
      {editing || title || linkShown ? (
        <DetailText
          id={shape.id}
          field="title"
          value={title}
          placeholder={linkShown ? linkHost(sourceUrl) : "Add a title…"}
          readonly={readonly}
        />
      ) : null}
      {editing || description ? (
        <DetailText id={shape.id} field="description" value={description} placeholder="Add a description…" readonly={readonly} />
      ) : null}
    </div>
  );
}

function DetailText({
  id,
  field,
  value,
  placeholder,
  readonly,
}: {
  id: TLShapeId;
  field: DetailField;
  value: string;
  placeholder: string;
  readonly: boolean;
}) {
  const editor = useEditor();
  const [draft, setDraft] = useState<string | null>(null);
  const label = field === "title" ? "Media title" : "Media description";
  const text = {
    fontSize: field === "title" ? 14 : 12.5,
    fontWeight: field === "title" ? 700 : 400,
    lineHeight: 1.35,
    color: field === "title" ? theme.text : theme.textMute,
  } as const;
  if (draft !== null)
    return (
      <input
        aria-label={label}
        autoFocus
        value={draft}
        placeholder={placeholder}
        {...stopCanvasEvents}
        onChange={(event) => setDraft(event.target.value)}
        onBlur={() => {
          if (draft !== value) updateMediaShape(editor, id, { props: { [field]: draft } });
          setDraft(null);
        }}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") event.currentTarget.blur();
          if (event.key === "Escape") {
            setDraft(null);
          }
        }}
        style={{
          ...text,
          font: "inherit",
          fontSize: text.fontSize,
          fontWeight: text.fontWeight,
          background: "transparent",
          border: "none",
          outline: `1px solid ${theme.divider}`,
          borderRadius: 4,
          padding: 0,
          width: "100%",
        }}
      />
    );
  return (
    <div
      data-rk-media-field={field}
      aria-label={readonly ? undefined : label}
      role={readonly ? undefined : "button"}
      {...(readonly ? {} : stopCanvasEvents)}
      onClick={
        readonly
          ? undefined
          : (event) => {
              event.stopPropagation();
              setDraft(value);
            }
      }
      style={{
        ...text,
        whiteSpace: field === "title" ? "nowrap" : "normal",
        overflow: "hidden",
        textOverflow: "ellipsis",
        cursor: readonly ? "default" : "text",
        opacity: value ? 1 : 0.6,
      }}
    >
      {value || placeholder}
    </div>
  );
}
