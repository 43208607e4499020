// The shot card's island: a new card, and the selected card's storyboard and status actions.
import Brush from "lucide-react/icons/brush";
import Clapperboard from "lucide-react/icons/clapperboard";
import ImagePlus from "lucide-react/icons/image-plus";
import RefreshCw from "lucide-react/icons/refresh-cw";
import { useEditor, useValue } from "tldraw";

import { useCardShot } from "../../data/shotCardRows";
import { useCanvasContext } from "../CanvasContext";
import { shotCardCycleStatus, shotCardPickerOpen, shotCardPickImage } from "../shotCard/canvasAtoms";
import { createShotCard, openStoryboardDrawFrame, selectedShotCard } from "../shotCard/shotCardActions";
import { IslandButton, IslandChip, IslandDivider } from "./islandParts";

const NEEDS_CARD = "Select a shot card first";

export function ShotCardIsland() {
  const editor = useEditor();
  const { projectId } = useCanvasContext();
  const card = useValue("selected shot card", () => selectedShotCard(editor), [editor]);
  const draftNumber = (card?.meta.draftShot as { shot_number?: unknown } | null | undefined)?.shot_number;
  const shot = useCardShot(card?.props.projectId ?? "", card?.props.shotId ?? null);
  const usable = !!card && (!!card.props.shotId || !!card.meta.draftShot);
  const shotNumber = card?.props.shotId ? (shot.data?.shot_number ?? "") : typeof draftNumber === "string" ? draftNumber : "";
  return (
    <>
      <IslandChip label="Add Shot" onClick={() => createShotCard(editor, projectId)} />
      <IslandDivider />
      <IslandButton
        label={usable ? "Sketch storyboard on the canvas" : NEEDS_CARD}
        disabled={!usable}
        onClick={() => card && openStoryboardDrawFrame(editor, card, shotNumber)}
      >
        <Brush size={18} />
      </IslandButton>
      <IslandButton
        label={usable ? "Add storyboard image from your computer" : NEEDS_CARD}
        disabled={!usable}
        onClick={() => card && shotCardPickImage.set(card.id)}
      >
        <ImagePlus size={18} />
      </IslandButton>
      <IslandButton
        label={usable ? "Cycle shot status (planned → in progress → complete)" : NEEDS_CARD}
        disabled={!usable}
        onClick={() => card && shotCardCycleStatus.set(card.id)}
      >
        <RefreshCw size={18} />
      </IslandButton>
      <IslandButton label="Add shot from shotlist" disabled={!projectId} onClick={() => shotCardPickerOpen.set(true)}>
        <Clapperboard size={18} />
      </IslandButton>
    </>
  );
}
