// The drawing island: the four brush sub-tools and the current one's stroke, opacity and feather.
import Brush from "lucide-react/icons/brush";
import Eraser from "lucide-react/icons/eraser";
import Highlighter from "lucide-react/icons/highlighter";
import Pencil from "lucide-react/icons/pencil";
import type { ReactNode } from "react";
import { useEditor, useValue } from "tldraw";

import { thicknessFromPx, thicknessPx, THICKNESS_STEPS, type BrushSubTool } from "../../model/brushes";
import { brushFeatherAtoms, brushOpacityAtoms, brushSubToolAtom, brushThicknessAtoms, selectBrushSubTool } from "../brushes/brushState";
import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";
import { IslandButton, IslandDivider, IslandStepper } from "./islandParts";

const ICON = 18;
const FEATHER_MAX = 12;

export const BRUSH_SUB_TOOLS: Array<{ id: BrushSubTool; label: string; kbd: string; icon: ReactNode }> = [
  { id: "pencil", label: "Pencil", kbd: "P", icon: <Pencil size={ICON} /> },
  { id: "marker", label: "Brush", kbd: "B", icon: <Brush size={ICON} /> },
  { id: "highlight", label: "Highlighter", kbd: "M", icon: <Highlighter size={ICON} /> },
  { id: "eraser", label: "Eraser", kbd: "E", icon: <Eraser size={ICON} /> },
];

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

export function BrushIsland() {
  const editor = useEditor();
  const subTool = useValue("brush sub-tool", () => brushSubToolAtom.get(), []);
  const pen = subTool === "eraser" ? null : subTool;
  const px = useValue("brush thickness", () => thicknessPx(brushThicknessAtoms[subTool].get()), [subTool]);
  const opacity = useValue("brush opacity", () => (pen ? Math.round(brushOpacityAtoms[pen].get() * 100) : 100), [pen]);
  const feather = useValue("brush feather", () => (pen ? brushFeatherAtoms[pen].get() : 0), [pen]);

  const setPx = (value: number) => brushThicknessAtoms[subTool].set(thicknessFromPx(clamp(Math.round(value), 1, THICKNESS_STEPS)));
  const setOpacity = (percent: number) => {
    if (!pen) return;
    const fraction = clamp(Math.round(percent / 10) * 10, 10, 100) / 100;
    brushOpacityAtoms[pen].set(fraction);
    editor.setOpacityForNextShapes(fraction);
  };
  const setFeather = (value: number) => pen && brushFeatherAtoms[pen].set(clamp(Math.round(value), 0, FEATHER_MAX));

  return (
    <>
      {BRUSH_SUB_TOOLS.map((item) => (
        <IslandButton
          key={item.id}
          label={item.label}
          kbd={item.kbd}
          active={subTool === item.id}
          activeBackground={theme.optionActiveBg}
          size={{ w: 38, h: 38, r: 10 }}
          onClick={() => selectBrushSubTool(editor, item.id)}
        >
          {item.icon}
        </IslandButton>
      ))}
      <IslandDivider height={30} />
      <IslandStepper
        label="Stroke"
        value={`${px}px`}
        numericValue={px}
        min={1}
        max={THICKNESS_STEPS}
        onStep={(delta) => setPx(px + delta)}
        onSet={setPx}
      />
      <IslandStepper
        label="Opacity"
        value={String(opacity)}
        minWidth={30}
        disabled={!pen}
        numericValue={opacity}
        min={10}
        max={100}
        onStep={(delta) => setOpacity(opacity + delta * 10)}
        onSet={setOpacity}
      />
      <IslandStepper
        label="Feather"
        value={`${feather}px`}
        disabled={!pen}
        numericValue={feather}
        min={0}
        max={FEATHER_MAX}
        onStep={(delta) => setFeather(feather + delta)}
        onSet={setFeather}
      />
    </>
  );
}
