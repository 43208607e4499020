// The islands of a selected media card: its details, fit and fill buttons, a new file or link,
// the link it came from, the picture chips, and the player of a video.
import Captions from "lucide-react/icons/captions";
import Expand from "lucide-react/icons/expand";
import Pause from "lucide-react/icons/pause";
import Play from "lucide-react/icons/play";
import Repeat from "lucide-react/icons/repeat";
import Scan from "lucide-react/icons/scan";
import Volume2 from "lucide-react/icons/volume-2";
import VolumeX from "lucide-react/icons/volume-x";
import { useRef } from "react";
import { useEditor, useValue, type TLShapeId } from "tldraw";

import { openExternal } from "@/lib/desktop/externalLinks";

import { mediaDetailsPinned, mediaDetailsVisible, mediaFillsCard, mediaSourceUrl } from "../../model/mediaDetails";
import { playerTimeText } from "../../model/mediaSizes";
import { useCanvasContext } from "../CanvasContext";
import { MEDIA_FILE_ACCEPT } from "../media/EmptyMediaCard";
import { fitMediaHeight, mediaAspect, mediaHeightMatchesAspect } from "../media/mediaNaturalSizes";
import { mediaElementOf, toggleMediaPlayback } from "../media/mediaPlayback";
import { setMediaFillCard, setMediaHideLink, toggleMediaDetails, updateMediaShape } from "../media/mediaShapeUpdates";
import { uploadMediaFiles } from "../media/mediaUploads";
import { useMediaElementState } from "../media/useMediaElementState";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";
import { IslandButton, IslandChip, IslandDivider } from "./islandParts";
import { CaptureFrameChip, PaletteChip } from "./pictureChips";
import { SeekBar } from "./SeekBar";

const SQUARE = { w: 40, h: 40, r: 11 };

function useSelectedMedia() {
  const editor = useEditor();
  const card = useValue(
    "selected media",
    () => {
      const shape = editor.getOnlySelectedShape();
      return shape?.type === "reelmark-media" ? (shape as MediaShape) : null;
    },
    [editor],
  );
  const readonly = useValue("readonly", () => editor.getIsReadonly(), [editor]);
  return { editor, card, readonly };
}

function detailsLabel(card: MediaShape): string {
  if (mediaDetailsPinned(card))
    return card.props.title || card.props.description
      ? "Details shown. Clear the title and description to hide them"
      : "Details shown by the link line. Use Hide link";
  return mediaDetailsVisible(card) ? "Hide details" : "Add a title and description";
}

/** Details, "Fit to media" and "Fill the card" for a card with media. */
function MediaFrameButtons({ card }: { card: MediaShape }) {
  const editor = useEditor();
  const aspect = useValue("media aspect", () => mediaAspect(card), [card]);
  const fitted = useValue("media fitted", () => mediaHeightMatchesAspect(card), [card]);
  const fills = mediaFillsCard(card);
  return (
    <>
      <IslandButton
        label={detailsLabel(card)}
        size={SQUARE}
        active={mediaDetailsVisible(card)}
        disabled={mediaDetailsPinned(card)}
        onClick={() => toggleMediaDetails(editor, card.id)}
      >
        <Captions size={18} />
      </IslandButton>
      {aspect !== null && !fitted ? (
        <IslandButton label="Fit to media" size={SQUARE} onClick={() => fitMediaHeight(editor, card.id, aspect)}>
          <Scan size={18} />
        </IslandButton>
      ) : null}
      {card.props.kind !== "embed" ? (
        <IslandButton
          label={fills ? "Filling the card. Click to show the whole frame" : "Fill the card"}
          size={SQUARE}
          active={fills}
          onClick={() => setMediaFillCard(editor, card.id, !fills)}
        >
          <Expand size={18} />
        </IslandButton>
      ) : null}
    </>
  );
}

/** One media card selected that is not a playable video; `onPasteLink` opens the link popover for it. */
export function MediaIsland({ onPasteLink }: { onPasteLink: (anchor: DOMRect, target: TLShapeId) => void }) {
  const { editor, card, readonly } = useSelectedMedia();
  const { projectId, documentId } = useCanvasContext();
  const input = useRef<HTMLInputElement>(null);
  if (!card) return null;
  const embed = card.props.kind === "embed" && card.props.url !== "";
  const hidden = card.meta.hideLink === true;
  return (
    <>
      <PaletteChip divided />
      {card.props.url && !readonly ? (
        <>
          <MediaFrameButtons card={card} />
          <IslandDivider />
        </>
      ) : null}
      {!embed && !readonly ? (
        <>
          <IslandChip label="Upload" onClick={() => input.current?.click()} />
          <input
            ref={input}
            type="file"
            multiple
            hidden
            accept={MEDIA_FILE_ACCEPT}
            onChange={(event) => {
              const files = [...(event.target.files ?? [])];
              event.target.value = "";
              if (files.length > 0) void uploadMediaFiles(editor, files, { projectId, documentId }, card.id);
            }}
          />
        </>
      ) : null}
      {!readonly ? (
        <IslandChip
          label={embed ? "Replace link" : "Paste link"}
          filled={embed}
          onClick={(event) => onPasteLink(event.currentTarget.getBoundingClientRect(), card.id)}
        />
      ) : null}
      {embed ? (
        <>
          <IslandDivider />
          <IslandChip label="Open" onClick={() => openExternal(mediaSourceUrl(card))} />
          {!readonly ? (
            <IslandChip
              label={hidden ? "Show link" : "Hide link"}
              filled={false}
              active={hidden}
              onClick={() => setMediaHideLink(editor, card.id, !hidden)}
            />
          ) : null}
        </>
      ) : null}
    </>
  );
}

/** Play, seek, time, sound and loop of a video card's player. */
function PlayerControls({ card, readonly }: { card: MediaShape; readonly: boolean }) {
  const editor = useEditor();
  const element = useValue("media element", () => mediaElementOf(card.id), [card.id]);
  const { currentTime, duration, paused, muted } = useMediaElementState(element);
  const looping = card.props.loop;
  return (
    <>
      <IslandButton label={paused ? "Play" : "Pause"} disabled={!element} onClick={() => element && toggleMediaPlayback(element)}>
        {paused ? <Play size={18} /> : <Pause size={18} />}
      </IslandButton>
      <SeekBar element={element} currentTime={currentTime} duration={duration} />
      <span
        data-rk-player-time=""
        style={{ color: theme.textDim, fontFamily: theme.mono, fontSize: 12, fontVariantNumeric: "tabular-nums", whiteSpace: "nowrap" }}
      >
        {playerTimeText(currentTime, duration)}
      </span>
      <IslandDivider />
      <IslandButton
        label={muted ? "Unmute" : "Mute"}
        size={SQUARE}
        disabled={!element}
        onClick={() => {
          if (element) element.muted = !element.muted;
        }}
      >
        {muted ? <VolumeX size={18} /> : <Volume2 size={18} />}
      </IslandButton>
      {!readonly ? (
        <IslandButton
          label={looping ? "Looping. Click to disable" : "Loop"}
          size={SQUARE}
          active={looping}
          onClick={() => updateMediaShape(editor, card.id, { props: { loop: !looping } })}
        >
          <Repeat size={18} />
        </IslandButton>
      ) : null}
    </>
  );
}

/** One video card with media: its player, frame buttons and "Capture frame". */
export function MediaPlayerIsland() {
  const { card, readonly } = useSelectedMedia();
  if (!card) return null;
  return (
    <>
      <PlayerControls card={card} readonly={readonly} />
      {!readonly ? <MediaFrameButtons card={card} /> : null}
      <IslandDivider />
      <CaptureFrameChip />
    </>
  );
}
