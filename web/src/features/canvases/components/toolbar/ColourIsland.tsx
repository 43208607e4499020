// The island of a selected colour card: the house swatches and a pick from the screen, each
// giving the card its colour and the name of the nearest listed colour.
import Pipette from "lucide-react/icons/pipette";
import { toast } from "sonner";
import { useEditor, useValue, type Editor, type TLShapeId } from "tldraw";

import { isHexColour, nearestColourName } from "../../model/colour";
import type { ColourShape } from "../shapes/reelmarkShapeTypes";
import { eyeDropper } from "./CanvasColourPicker";
import { IslandButton, IslandTooltip } from "./islandParts";

const CARD_COLOURS = ["#E2864A", "#E2C9A6", "#C0473F", "#BD1550", "#8E5BA6", "#6C8EBF", "#5C8A5A", "#AEB76E", "#2B2622"];
const NO_EYEDROPPER = "Your browser doesn't support the eyedropper.";

// Checked again at the moment of writing: a pick from the screen can outlast the card or the
// canvas's write access.
function colourCard(editor: Editor, id: TLShapeId, hex: string): void {
  if (editor.getIsReadonly() || editor.getShape(id)?.type !== "reelmark-colour") return;
  editor.updateShape<ColourShape>({ id, type: "reelmark-colour", props: { color: hex, name: nearestColourName(hex) } });
}

export function ColourIsland() {
  const editor = useEditor();
  const card = useValue(
    "selected colour card",
    () => {
      const shape = editor.getOnlySelectedShape();
      return shape?.type === "reelmark-colour" ? (shape as ColourShape) : null;
    },
    [editor],
  );
  if (!card) return null;
  const pick = () => {
    const dropper = eyeDropper();
    if (!dropper) return void toast.info(NO_EYEDROPPER);
    // A cancelled or failed pick leaves the card as it was.
    dropper
      .open()
      .then(({ sRGBHex }) => isHexColour(sRGBHex) && colourCard(editor, card.id, sRGBHex))
      .catch(() => {});
  };
  return (
    <>
      {CARD_COLOURS.map((hex) => {
        const name = nearestColourName(hex);
        const chosen = card.props.color.toUpperCase() === hex;
        return (
          <IslandTooltip key={hex} label={name}>
            <button
              type="button"
              aria-label={`${name} (${hex})`}
              aria-pressed={chosen}
              onClick={() => colourCard(editor, card.id, hex)}
              style={{
                width: 26,
                height: 26,
                borderRadius: "50%",
                background: hex,
                border: "none",
                boxShadow: chosen ? "0 0 0 2px #1E1B18, 0 0 0 4px #ECE8E4" : "inset 0 0 0 1px rgba(236, 232, 228, 0.2)",
                flex: "none",
                cursor: "pointer",
              }}
            />
          </IslandTooltip>
        );
      })}
      <IslandButton label="Pick from screen" size={{ w: 40, h: 40, r: 11 }} onClick={pick}>
        <Pipette size={18} />
      </IslandButton>
    </>
  );
}
