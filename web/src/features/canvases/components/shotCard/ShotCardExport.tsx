// A shot card in a picture of the board (thumbnails, PDF and image exports): its shot's storyboard,
// number, type, status and details as the board shows them. Exports are drawn outside the page's
// data layer, so the shot, its scene and its picture are read here when the picture is taken; the
// kit then inlines the picture and the styles into the exported image.
import ImageIcon from "lucide-react/icons/image";
import type { ReactElement } from "react";

import { readCardShot, readScenes, type CardScene, type CardShot } from "../../data/shotCardRows";
import { SHOT_CARD_LAYOUT_WIDTH, shotCardLayout } from "../../model/shotCard";
import type { ShotCardShape } from "../shapes/reelmarkShapeTypes";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { readDraftShot, shotCardStoryboardUrl } from "./shotCardMeta";
import { cardFrame } from "./shotCardStyles";
import { SCENE_PILL, ShotCardDetails } from "./ShotCardView";
import { draftRecord, shotScene } from "./shotScene";
import { STORYBOARD_BOX } from "./StoryboardArea";
import { TimeOfDayBadge } from "./TimeOfDayBadge";
import { resolveStoryboardPicture } from "./useStoryboardPicture";

// The class by which the kit's export finds foreign content whose pictures and styles it inlines.
const EMBED_CLASS = "tl-export-embed-styles";

interface ExportedCard {
  /** Null when the shot is gone; undefined when it could not be read (the card is drawn bare). */
  shot: CardShot | null | undefined;
  scenes: CardScene[];
  picture: string | null;
}

async function readExportedCard(card: ShotCardShape): Promise<ExportedCard> {
  const { shotId, projectId } = card.props;
  const draft = readDraftShot(card);
  let shot: CardShot | null | undefined = undefined;
  let scenes: CardScene[] = [];
  if (shotId && projectId) {
    [shot, scenes] = await Promise.all([readCardShot(shotId).catch(() => undefined), readScenes(projectId).catch(() => [])]);
  } else if (draft) {
    shot = draftRecord(draft);
  }
  const reference = shotCardStoryboardUrl(card) || shot?.storyboard_url || null;
  const picture = reference ? await resolveStoryboardPicture(reference).catch(() => null) : null;
  return { shot, scenes, picture };
}

function ExportedFace({ card, shot, scenes, picture }: ExportedCard & { card: ShotCardShape }) {
  const { scale, height } = shotCardLayout(card.props.w, card.props.h);
  const scene = shot ? shotScene(scenes, shot.shotlist_scene_id) : null;
  return (
    <foreignObject className={EMBED_CLASS} width={card.props.w} height={card.props.h}>
      <div style={{ width: SHOT_CARD_LAYOUT_WIDTH, height, transform: `scale(${scale})`, transformOrigin: "top left" }}>
        <div data-rk-shot-card-export="" style={cardFrame}>
          {card.props.shotId && shot === null ? (
            <div style={{ flex: 1, display: "grid", placeItems: "center", fontStyle: "italic", color: theme.textMute }}>
              Shot not found.
            </div>
          ) : (
            <>
              <div style={STORYBOARD_BOX}>
                {picture ? (
                  <img src={picture} alt="" style={{ width: "100%", height: "100%", objectFit: "cover" }} />
                ) : (
                  <ImageIcon size={22} color={theme.textFaint} />
                )}
                {scene?.label ? <span style={SCENE_PILL}>{scene.label}</span> : null}
                <TimeOfDayBadge timeOfDay={scene?.timeOfDay ?? null} />
              </div>
              {shot ? <ShotCardDetails shot={shot} statusBusy={false} isReadonly onCycle={() => {}} /> : null}
            </>
          )}
        </div>
      </div>
    </foreignObject>
  );
}

export async function shotCardExport(card: ShotCardShape): Promise<ReactElement> {
  return <ExportedFace card={card} {...await readExportedCard(card)} />;
}
