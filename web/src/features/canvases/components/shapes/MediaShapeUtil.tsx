// The media card: a video, audio file, picture or embedded player. What reaches a media element
// or an inline frame is checked when the card is drawn, so a record written by any peer can
// never put a script or data address into the page.
import { BaseBoxShapeUtil, HTMLContainer, T, resizeBox, useEditor, useValue, type RecordProps, type TLResizeInfo } from "tldraw";

import { toSyncWorkerAssetUrl } from "../../data/canvasAssetStore";
import { directMediaUrl, embedPlayerUrl } from "../../model/mediaUrls";
import { CARD_SURFACE } from "../shotCard/shotCardStyles";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import type { MediaShape } from "./reelmarkShapeTypes";
import { rectanglePath } from "./rectanglePath";

const EMBED_PERMISSIONS = "accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture";

function MediaBody({ shape }: { shape: MediaShape }) {
  const editor = useEditor();
  const selected = useValue("media selected", () => editor.getSelectedShapeIds().includes(shape.id), [editor, shape.id]);
  const { kind, title } = shape.props;
  if (kind === "embed") {
    const source = typeof shape.meta.sourceUrl === "string" && shape.meta.sourceUrl ? shape.meta.sourceUrl : shape.props.url;
    const player = embedPlayerUrl(source);
    if (!player) return <MediaMessage text="This link cannot be embedded." />;
    return (
      <>
        <iframe
          src={player}
          title={title || "Embedded media"}
          allow={EMBED_PERMISSIONS}
          allowFullScreen
          style={{ width: "100%", height: "100%", border: "none" }}
        />
        {selected ? null : <div style={{ position: "absolute", inset: 0 }} />}
      </>
    );
  }
  const url = directMediaUrl(toSyncWorkerAssetUrl(shape.props.url));
  if (!url) return <MediaMessage text={editor.getIsReadonly() ? "No media yet" : "Paste a link or drop media here"} />;
  if (kind === "video")
    return (
      <video
        src={url}
        loop={shape.props.loop}
        playsInline
        controls
        preload="metadata"
        style={{ width: "100%", height: "100%", objectFit: "contain" }}
      />
    );
  if (kind === "audio") return <audio src={url} loop={shape.props.loop} controls preload="metadata" style={{ width: "90%" }} />;
  return <img src={url} alt={title} draggable={false} style={{ width: "100%", height: "100%", objectFit: "contain" }} />;
}

function MediaMessage({ text }: { text: string }) {
  return <span style={{ color: theme.textMute, fontSize: 12.5, padding: 12, textAlign: "center" }}>{text}</span>;
}

export class MediaShapeUtil extends BaseBoxShapeUtil<MediaShape> {
  static override type = "reelmark-media" as const;
  static override props: RecordProps<MediaShape> = {
    url: T.string,
    kind: T.literalEnum("", "video", "audio", "gif", "image", "embed"),
    title: T.string,
    description: T.string,
    loop: T.boolean,
    w: T.nonZeroNumber,
    h: T.nonZeroNumber,
  };

  override getDefaultProps(): MediaShape["props"] {
    return { url: "", kind: "", title: "", description: "", loop: false, w: 320, h: 196 };
  }
  override canEdit() {
    return false;
  }
  override canSnap() {
    return false;
  }
  override canBind() {
    return true;
  }
  override onResize(shape: MediaShape, info: TLResizeInfo<MediaShape>) {
    return resizeBox(shape, info, { minWidth: 200, minHeight: 140 });
  }
  override component(shape: MediaShape) {
    return (
      <HTMLContainer style={{ pointerEvents: "all" }}>
        <div
          data-rk-media={shape.props.kind || "empty"}
          style={{
            position: "relative",
            width: "100%",
            height: "100%",
            background: "#0E0C0A",
            border: CARD_SURFACE.border,
            borderRadius: 14,
            boxShadow: CARD_SURFACE.deepShadow,
            overflow: "hidden",
            display: "grid",
            placeItems: "center",
          }}
        >
          <MediaBody shape={shape} />
        </div>
      </HTMLContainer>
    );
  }
  override getIndicatorPath(shape: MediaShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
