// The media card: a video, audio file, picture or embedded player. What reaches a media element
// or an inline frame is checked when the card is drawn, so a record written by any peer can
// never put a script or data address into the page. While a file uploads into the card, the card
// plays the file's local copy and shows the upload's progress.
import { useCallback, useEffect, useRef, useState } from "react";
import {
  BaseBoxShapeUtil,
  HTMLContainer,
  T,
  resizeBox,
  useEditor,
  useSvgExportContext,
  useValue,
  type RecordProps,
  type TLResizeInfo,
} from "tldraw";

import { isCanvasMediaCorsUrl, toSyncWorkerAssetUrl } from "../../data/canvasAssetStore";
import { readCardColor } from "../../model/colour";
import { linkHost, mediaDetailsPinned, mediaDetailsVisible, mediaFillsCard, mediaSourceUrl } from "../../model/mediaDetails";
import { anchoredMediaResize, isMediaLowDetail, MEDIA_MIN_SIZE } from "../../model/mediaSizes";
import { directMediaUrl, embedPlayerUrl } from "../../model/mediaUrls";
import { EmptyMediaCard } from "../media/EmptyMediaCard";
import { AudioPanel } from "../media/AudioPanel";
import { MediaDetails } from "../media/MediaDetails";
import { UNEMBEDDABLE_LINK_MESSAGE } from "../mediaLinks";
import { MediaPlayButton } from "../media/MediaPlayButton";
import { OpenLinkButton } from "../media/OpenLinkButton";
import { registerMediaElement, toggleMediaPlayback } from "../media/mediaPlayback";
import { mediaAspect, recordMediaNaturalSize } from "../media/mediaNaturalSizes";
import { updateMediaShape } from "../media/mediaShapeUpdates";
import { mediaUploadOf } from "../media/mediaUploads";
import {
  MediaExportStill,
  MediaFailed,
  MediaLoading,
  MediaLowDetail,
  MediaReady,
  MediaUploadingBlind,
  MediaUploadProgress,
} from "../media/MediaStatus";
import { CARD_SURFACE } from "../shotCard/shotCardStyles";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import type { MediaShape } from "./reelmarkShapeTypes";
import { rectanglePath } from "./rectanglePath";

const EMBED_PERMISSIONS = "accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture";

const READY_PILL_MS = 1100;

// Media that cannot show yet is drawn soft and eases in once it can.
function blurIn(ready: boolean) {
  return {
    opacity: ready ? 1 : 0.55,
    filter: ready ? "none" : "blur(10px)",
    transform: ready ? "none" : "scale(1.035)",
    transition: "opacity 180ms ease, filter 240ms ease, transform 240ms ease",
  };
}

// Kinds whose small cards skip their media elements and frames; pictures stay cheap enough.
const LOW_DETAIL_KINDS = new Set(["video", "audio", "gif", "embed"]);

// Whether the shown media has loaded, failed, or just became ready; reset when the address changes.
function useMediaLoadState(shownUrl: string) {
  const [state, setState] = useState<"loading" | "ready" | "failed">("loading");
  const [justReady, setJustReady] = useState(false);
  useEffect(() => {
    setState("loading");
    setJustReady(false);
  }, [shownUrl]);
  useEffect(() => {
    if (!justReady) return;
    const timer = setTimeout(() => setJustReady(false), READY_PILL_MS);
    return () => clearTimeout(timer);
  }, [justReady]);
  return {
    state,
    justReady,
    onReady: () => {
      setState((old) => {
        if (old !== "ready") setJustReady(true);
        return "ready";
      });
    },
    onFailed: () => setState("failed"),
  };
}

function MediaCard({ shape }: { shape: MediaShape }) {
  const editor = useEditor();
  const selected = useValue("media selected", () => editor.getSelectedShapeIds().includes(shape.id), [editor, shape.id]);
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const pinned = mediaDetailsPinned(shape);
  const openByHand = shape.meta.detailsOpen === true && !pinned;
  // Details opened by hand are a working view of the selected card; they close with the selection.
  useEffect(() => {
    if (openByHand && !selected && !readonly) updateMediaShape(editor, shape.id, { meta: { detailsOpen: false } });
  }, [openByHand, selected, readonly, editor, shape.id]);
  const detailsShown = readonly ? pinned : mediaDetailsVisible(shape);
  return (
    <div
      data-rk-media={shape.props.kind || "empty"}
      style={{
        width: "100%",
        height: "100%",
        background: readCardColor(shape) ?? CARD_SURFACE.bg,
        border: CARD_SURFACE.border,
        borderRadius: 14,
        boxShadow: CARD_SURFACE.deepShadow,
        overflow: "hidden",
        display: "flex",
        flexDirection: "column",
      }}
    >
      <div style={{ position: "relative", flex: "1 1 0", minHeight: 0, background: "#0E0C0A", display: "grid", placeItems: "center" }}>
        <MediaBody shape={shape} selected={selected} readonly={readonly} />
      </div>
      {detailsShown ? <MediaDetails shape={shape} sourceUrl={mediaSourceUrl(shape)} selected={selected} readonly={readonly} /> : null}
    </div>
  );
}

function MediaBody({ shape, selected, readonly }: { shape: MediaShape; selected: boolean; readonly: boolean }) {
  const upload = useValue("media upload", () => mediaUploadOf(shape.id), [shape.id]);
  const exporting = useSvgExportContext() !== null;
  const { kind, title } = shape.props;
  const shownUrl = upload ? (upload.previewUrl ?? "") : (directMediaUrl(toSyncWorkerAssetUrl(shape.props.url)) ?? "");
  const load = useMediaLoadState(shownUrl);
  const editor = useEditor();
  const [playing, setPlaying] = useState(false);
  const [duration, setDuration] = useState(0);
  const mediaElement = useRef<HTMLMediaElement | null>(null);
  // Kept stable so that a re-render does not unregister and register the element again.
  const attachElement = useCallback(
    (element: HTMLMediaElement | null) => {
      mediaElement.current = element;
      registerMediaElement(shape.id, element);
    },
    [shape.id],
  );
  const hovered = useValue("media hovered", () => editor.getHoveredShapeId() === shape.id, [editor, shape.id]);
  const zoom = useValue("media zoom", () => editor.getEfficientZoomLevel(), [editor]);
  const small = isMediaLowDetail(shape.props.w, shape.props.h, zoom);
  // An exported board cannot play anything: players and sounds stand as a still with their name.
  if (exporting && (kind === "video" || kind === "audio" || kind === "embed"))
    return <MediaExportStill title={title || (kind === "embed" ? linkHost(mediaSourceUrl(shape)) : "")} />;
  if (!readonly && small && LOW_DETAIL_KINDS.has(kind) && !selected && !playing && !upload) return <MediaLowDetail kind={kind} />;
  // While a preview plays, what it measures holds for the uploaded file too.
  const measured = (w: number, h: number) =>
    recordMediaNaturalSize(editor, shape.id, upload ? [shownUrl, shape.props.url] : [shape.props.url], w, h);
  if (kind === "embed") {
    const player = embedPlayerUrl(mediaSourceUrl(shape));
    if (!player) return <MediaMessage text={UNEMBEDDABLE_LINK_MESSAGE} />;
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
        {hovered || selected ? <OpenLinkButton link={mediaSourceUrl(shape)} /> : null}
      </>
    );
  }
  if (!upload && !shownUrl) return readonly ? <MediaMessage text="No media yet" /> : <EmptyMediaCard id={shape.id} />;
  if (upload && !upload.previewUrl)
    return (
      <>
        <MediaUploadingBlind />
        <MediaUploadProgress percent={upload.percent} />
      </>
    );
  const events = { onError: load.onFailed, onPlay: () => setPlaying(true), onPause: () => setPlaying(false) };
  const source = {
    src: shownUrl,
    loop: shape.props.loop,
    preload: "metadata",
    crossOrigin: isCanvasMediaCorsUrl(shownUrl) ? ("anonymous" as const) : undefined,
    ref: attachElement,
    onCanPlay: load.onReady,
  };
  const canPlay = load.state === "ready" && !upload;
  const toggle = () => mediaElement.current && toggleMediaPlayback(mediaElement.current);
  let element;
  if (kind === "video")
    element = (
      <>
        <video
          {...source}
          playsInline
          onLoadedMetadata={(event) => {
            const video = event.currentTarget;
            measured(video.videoWidth, video.videoHeight);
            // Seeking to where it already is makes the browser draw the first frame.
            if (video.readyState < HTMLMediaElement.HAVE_CURRENT_DATA) video.currentTime = Number(video.currentTime);
          }}
          {...events}
          style={{
            width: "100%",
            height: "100%",
            objectFit: mediaFillsCard(shape) ? "cover" : "contain",
            ...blurIn(load.state === "ready"),
          }}
        />
        {canPlay && (!playing || hovered || selected || readonly) ? (
          <MediaPlayButton playing={playing} readonly={readonly} onToggle={toggle} />
        ) : null}
      </>
    );
  else if (kind === "audio")
    element = (
      <>
        <audio
          {...source}
          onLoadedMetadata={(event) => setDuration(event.currentTarget.duration)}
          onDurationChange={(event) => setDuration(event.currentTarget.duration)}
          {...events}
        />
        <AudioPanel title={title} duration={duration} />
        {canPlay && (hovered || selected || playing || readonly) ? (
          <MediaPlayButton playing={playing} readonly={readonly} onToggle={toggle} atRight />
        ) : null}
      </>
    );
  else
    element = (
      <img
        src={shownUrl}
        alt={title}
        draggable={false}
        onLoad={(event) => {
          measured(event.currentTarget.naturalWidth, event.currentTarget.naturalHeight);
          load.onReady();
        }}
        onError={load.onFailed}
        style={{ width: "100%", height: "100%", objectFit: mediaFillsCard(shape) ? "cover" : "contain", ...blurIn(load.state === "ready") }}
      />
    );
  return (
    <>
      {element}
      {load.state === "loading" && !exporting ? <MediaLoading uploading={!!upload} /> : null}
      {load.state === "failed" && !exporting ? <MediaFailed kind={kind} /> : null}
      {upload ? <MediaUploadProgress percent={upload.percent} /> : load.justReady ? <MediaReady /> : null}
    </>
  );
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
    const resized = resizeBox(shape, info, { minWidth: MEDIA_MIN_SIZE.w, minHeight: MEDIA_MIN_SIZE.h });
    const aspect = mediaAspect(shape);
    if (!aspect) return resized;
    const w = resized.props.w;
    const { h, dx, dy } = anchoredMediaResize(w, resized.props.h, aspect, mediaDetailsVisible(shape), info.handle, shape.rotation);
    return { ...resized, x: resized.x + dx, y: resized.y + dy, props: { ...resized.props, h } };
  }
  override component(shape: MediaShape) {
    return (
      <HTMLContainer style={{ pointerEvents: "all" }}>
        <MediaCard shape={shape} />
      </HTMLContainer>
    );
  }
  override getIndicatorPath(shape: MediaShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
