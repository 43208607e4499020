// The context islands this toolbar carries: shape settings, text settings and alignment.
import AlignCenter from "lucide-react/icons/align-center";
import AlignCenterHorizontal from "lucide-react/icons/align-center-horizontal";
import AlignCenterVertical from "lucide-react/icons/align-center-vertical";
import AlignEndHorizontal from "lucide-react/icons/align-end-horizontal";
import AlignEndVertical from "lucide-react/icons/align-end-vertical";
import AlignLeft from "lucide-react/icons/align-left";
import AlignRight from "lucide-react/icons/align-right";
import AlignStartHorizontal from "lucide-react/icons/align-start-horizontal";
import AlignStartVertical from "lucide-react/icons/align-start-vertical";
import ArrowUpRight from "lucide-react/icons/arrow-up-right";
import Bold from "lucide-react/icons/bold";
import Circle from "lucide-react/icons/circle";
import CornerDownRight from "lucide-react/icons/corner-down-right";
import Grid2x2 from "lucide-react/icons/grid-2x2";
import Italic from "lucide-react/icons/italic";
import Minus from "lucide-react/icons/minus";
import Square from "lucide-react/icons/square";
import StretchHorizontal from "lucide-react/icons/stretch-horizontal";
import StretchVertical from "lucide-react/icons/stretch-vertical";
import Strikethrough from "lucide-react/icons/strikethrough";
import Triangle from "lucide-react/icons/triangle";
import Underline from "lucide-react/icons/underline";
import { useEffect, useReducer, useState, type MouseEvent } from "react";
import {
  ArrowShapeKindStyle,
  DefaultFontStyle,
  DefaultSizeStyle,
  DefaultTextAlignStyle,
  GeoShapeGeoStyle,
  useEditor,
  useValue,
  type Editor,
  type TLDefaultFontStyle,
  type TLDefaultSizeStyle,
  type TLDefaultTextAlignStyle,
  type TLGeoShape,
  type TLShape,
  type TLShapeId,
} from "tldraw";

import { splitAlpha, withAlpha } from "../../model/colour";
import { effectiveCornerRadius, maxCornerRadius, stepCornerRadius } from "../../model/cornerRadius";
import { isRoundableRectangle, setCornerRadiusOfSelection } from "../roundedRectangles";
import { arrangeSelection, canWrapInColumn, wrapSelectionInColumn } from "../columns";
import { STROKE_WIDTH_MAX, STROKE_WIDTH_MIN } from "../../model/strokeStyles";
import { CanvasColourPicker } from "./CanvasColourPicker";
import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";
import {
  DropdownTrigger,
  IslandButton,
  IslandChip,
  IslandDivider,
  IslandPopover,
  IslandStepper,
  IslandTooltip,
  PopoverRow,
} from "./islandParts";
import {
  changeGeoStroke,
  chooseConnector,
  chooseGeometry,
  chooseLine,
  connectorPresetAtom,
  isFillOn,
  setFill,
  shownGeoStroke,
} from "./styleActions";

const ICON = 18;

export function ShapeIsland() {
  const editor = useEditor();
  const tool = useValue("tool", () => editor.getCurrentToolId(), [editor]);
  const arrowKind = useValue("arrow kind", () => editor.getStyleForNextShape(ArrowShapeKindStyle), [editor]);
  const geometry = useValue("geo", () => editor.getStyleForNextShape(GeoShapeGeoStyle), [editor]);
  const flavour = useValue("connector", () => connectorPresetAtom.get(), []);
  const fillOn = useValue("fill", () => isFillOn(editor), [editor]);
  const stroke = useValue("stroke", () => shownGeoStroke(editor), [editor]);
  const rectangle = useValue("selected rectangle", () => editor.getSelectedShapes().find(isRoundableRectangle) ?? null, [editor]);
  const [strokeAnchor, setStrokeAnchor] = useState<DOMRect | null>(null);
  const geoCurrent = (geo: string) => tool === "geo" && geometry === geo;
  const { hex, alpha } = splitAlpha(stroke.color);

  return (
    <>
      <IslandButton
        label="Arrow"
        kbd="A"
        active={tool === "arrow" && arrowKind !== "elbow" && flavour !== "line"}
        onClick={() => chooseConnector(editor, "arc")}
      >
        <ArrowUpRight size={ICON} />
      </IslandButton>
      <IslandButton
        label="Line"
        kbd="L"
        active={tool === "line" || (tool === "arrow" && flavour === "line")}
        onClick={() => chooseLine(editor)}
      >
        <Minus size={ICON} />
      </IslandButton>
      <IslandButton
        label="Elbow connector"
        kbd="E"
        active={tool === "arrow" && arrowKind === "elbow"}
        onClick={() => chooseConnector(editor, "elbow")}
      >
        <CornerDownRight size={ICON} />
      </IslandButton>
      <IslandDivider margin={5} />
      <IslandButton label="Rectangle" kbd="R" active={geoCurrent("rectangle")} onClick={() => chooseGeometry(editor, "rectangle")}>
        <Square size={ICON} />
      </IslandButton>
      <IslandButton label="Ellipse" kbd="O" active={geoCurrent("ellipse")} onClick={() => chooseGeometry(editor, "ellipse")}>
        <Circle size={ICON} />
      </IslandButton>
      <IslandButton label="Triangle" kbd="G" active={geoCurrent("triangle")} onClick={() => chooseGeometry(editor, "triangle")}>
        <Triangle size={ICON} />
      </IslandButton>
      <IslandButton label="Straight line" kbd="L" onClick={() => chooseLine(editor)}>
        <Minus size={ICON} style={{ transform: "rotate(-45deg)" }} />
      </IslandButton>
      <IslandDivider />
      <IslandChip label="Fill" active={fillOn} onClick={() => setFill(editor, !fillOn)} />
      <IslandChip label="Stroke" active={stroke.on} onClick={() => changeGeoStroke(editor, { on: !stroke.on })} />
      {stroke.on ? (
        <>
          <IslandStepper
            label="Width"
            value={`${stroke.width}px`}
            numericValue={stroke.width}
            min={STROKE_WIDTH_MIN}
            max={STROKE_WIDTH_MAX}
            onStep={(delta) =>
              changeGeoStroke(editor, {
                width: Math.min(STROKE_WIDTH_MAX, Math.max(STROKE_WIDTH_MIN, shownGeoStroke(editor).width + delta)),
              })
            }
            onSet={(width) => changeGeoStroke(editor, { width })}
          />
          <IslandTooltip label="Stroke colour">
            <button
              type="button"
              aria-label="Stroke colour"
              data-island-trigger=""
              onClick={(event) => setStrokeAnchor(strokeAnchor ? null : event.currentTarget.getBoundingClientRect())}
              style={{ width: 26, height: 26, borderRadius: 13, background: stroke.color, border: "2px solid #ECE8E433" }}
            />
          </IslandTooltip>
          <CanvasColourPicker
            open={strokeAnchor !== null}
            anchorRect={strokeAnchor}
            initialHex={hex}
            initialAlpha={alpha}
            allowNone
            onNone={() => {
              changeGeoStroke(editor, { on: false });
              setStrokeAnchor(null);
            }}
            onChange={(picked, pickedAlpha) => changeGeoStroke(editor, { color: withAlpha(picked, pickedAlpha) })}
            onOpenChange={(open) => !open && setStrokeAnchor(null)}
          />
        </>
      ) : null}
      {rectangle ? <RadiusStepper rectangle={rectangle} /> : null}
    </>
  );
}

function RadiusStepper({ rectangle }: { rectangle: TLGeoShape }) {
  const editor = useEditor();
  const height = rectangle.props.h + rectangle.props.growY;
  const limit = Math.floor(maxCornerRadius(rectangle.props.w, height));
  const radius = Math.round(effectiveCornerRadius(rectangle.meta.cornerRadius, rectangle.props.w, height));
  return (
    <>
      <IslandDivider />
      <IslandStepper
        label="Radius"
        value={`${radius}px`}
        numericValue={radius}
        min={0}
        max={limit}
        onStep={(delta) => {
          const current = editor.getSelectedShapes().find(isRoundableRectangle);
          if (!current) return;
          const h = current.props.h + current.props.growY;
          const now = effectiveCornerRadius(current.meta.cornerRadius, current.props.w, h);
          setCornerRadiusOfSelection(editor, stepCornerRadius(now, delta, maxCornerRadius(current.props.w, h)));
        }}
        onSet={(value) => setCornerRadiusOfSelection(editor, Math.round(value))}
      />
    </>
  );
}

const FONTS: Array<{ value: TLDefaultFontStyle; label: string; family: string }> = [
  { value: "sans", label: "Neue Montreal", family: theme.font },
  { value: "serif", label: "Serif", family: "ui-serif, Georgia, serif" },
  { value: "mono", label: "Mono", family: theme.mono },
  { value: "draw", label: "Hand", family: "Caveat, 'Comic Sans MS', cursive" },
];
const SIZES: Array<{ value: TLDefaultSizeStyle; label: string }> = [
  { value: "s", label: "16" },
  { value: "m", label: "24" },
  { value: "l", label: "36" },
  { value: "xl", label: "48" },
];
const ALIGNMENTS: Array<{ value: TLDefaultTextAlignStyle; label: string; icon: typeof AlignLeft }> = [
  { value: "start", label: "Align left", icon: AlignLeft },
  { value: "middle", label: "Align centre", icon: AlignCenter },
  { value: "end", label: "Align right", icon: AlignRight },
];

function targetsOf(editor: Editor, target: "text" | "note"): TLShape[] {
  const editing = editor.getEditingShape();
  if (editing?.type === target) return [editing];
  return editor.getSelectedShapes().filter((shape) => shape.type === target);
}

type Mark = "bold" | "italic" | "underline" | "strike";

function useRichTextMarks(editor: Editor) {
  const richText = useValue("rich text editor", () => editor.getRichTextEditor(), [editor]);
  const [, refresh] = useReducer((n: number) => n + 1, 0);
  useEffect(() => {
    if (!richText) return;
    richText.on("update", refresh);
    richText.on("selectionUpdate", refresh);
    return () => {
      richText.off("update", refresh);
      richText.off("selectionUpdate", refresh);
    };
  }, [richText]);
  return richText;
}

export function TextIsland({ target }: { target: "text" | "note" }) {
  const editor = useEditor();
  const richText = useRichTextMarks(editor);
  const [menu, setMenu] = useState<{ kind: "font" | "size" | "align"; anchor: DOMRect } | null>(null);
  const font = useValue(
    "font",
    () => editor.getSharedStyles().getAsKnownValue(DefaultFontStyle) ?? editor.getStyleForNextShape(DefaultFontStyle),
    [editor],
  );
  const size = useValue(
    "size",
    () => editor.getSharedStyles().getAsKnownValue(DefaultSizeStyle) ?? editor.getStyleForNextShape(DefaultSizeStyle),
    [editor],
  );
  const align = useValue(
    "align",
    () => editor.getSharedStyles().getAsKnownValue(DefaultTextAlignStyle) ?? editor.getStyleForNextShape(DefaultTextAlignStyle),
    [editor],
  );
  const targets = useValue("outline targets", () => targetsOf(editor, target), [editor, target]);
  const outlined = targets.length > 0 && targets.every((shape) => shape.meta.textOutline === true);
  const open = (kind: "font" | "size" | "align") => (event: MouseEvent<HTMLButtonElement>) =>
    setMenu({ kind, anchor: event.currentTarget.getBoundingClientRect() });
  const choose = <T extends string>(style: typeof DefaultFontStyle | typeof DefaultSizeStyle | typeof DefaultTextAlignStyle, value: T) => {
    editor.run(() => {
      editor.setStyleForNextShapes(style as typeof DefaultSizeStyle, value as TLDefaultSizeStyle);
      if (editor.getSelectedShapes().some((shape) => shape.type === target))
        editor.setStyleForSelectedShapes(style as typeof DefaultSizeStyle, value as TLDefaultSizeStyle);
    });
    setMenu(null);
  };
  const mark = (name: Mark, label: string, Icon: typeof Bold) => {
    const available = !!richText && (name !== "underline" || !!richText.schema.marks.underline);
    return (
      <IslandButton
        label={label}
        size={{ w: 34, h: 38, r: 9 }}
        disabled={!available}
        active={!!richText?.isActive(name)}
        onClick={() => richText?.chain().focus().toggleMark(name).run()}
      >
        <span onPointerDown={(event) => event.preventDefault()} style={{ display: "inline-flex" }}>
          <Icon size={16} />
        </span>
      </IslandButton>
    );
  };
  const fontEntry = FONTS.find((entry) => entry.value === font) ?? FONTS[0]!;
  const AlignIcon = (ALIGNMENTS.find((entry) => entry.value === align) ?? ALIGNMENTS[0]!).icon;

  return (
    <>
      <DropdownTrigger label="Font family" onClick={open("font")}>
        <span style={{ fontFamily: fontEntry.family }}>Aa</span> {fontEntry.label}
      </DropdownTrigger>
      <DropdownTrigger label="Font size" onClick={open("size")}>
        {(SIZES.find((entry) => entry.value === size) ?? SIZES[0]!).label}
      </DropdownTrigger>
      <IslandDivider />
      {mark("bold", "Bold", Bold)}
      {mark("italic", "Italic", Italic)}
      {mark("underline", "Underline", Underline)}
      {mark("strike", "Strikethrough", Strikethrough)}
      <IslandDivider />
      <DropdownTrigger label="Text alignment" onClick={open("align")}>
        <AlignIcon size={16} />
      </DropdownTrigger>
      <IslandDivider />
      <IslandChip
        label="Outline"
        active={outlined}
        disabled={targets.length === 0}
        onClick={() =>
          editor.updateShapes(targets.map((shape) => ({ id: shape.id, type: shape.type, meta: { ...shape.meta, textOutline: !outlined } })))
        }
      />
      <IslandPopover
        open={menu?.kind === "font"}
        anchorRect={menu?.anchor ?? null}
        onClose={() => setMenu(null)}
        width={208}
        label="Font family"
      >
        {FONTS.map((entry) => (
          <PopoverRow
            key={entry.value}
            label={entry.label}
            selected={entry.value === font}
            icon={<span style={{ fontFamily: entry.family }}>Aa</span>}
            onClick={() => choose(DefaultFontStyle, entry.value)}
          />
        ))}
      </IslandPopover>
      <IslandPopover
        open={menu?.kind === "size"}
        anchorRect={menu?.anchor ?? null}
        onClose={() => setMenu(null)}
        width={120}
        label="Font size"
      >
        {SIZES.map((entry) => (
          <PopoverRow
            key={entry.value}
            label={entry.label}
            selected={entry.value === size}
            onClick={() => choose(DefaultSizeStyle, entry.value)}
          />
        ))}
      </IslandPopover>
      <IslandPopover
        open={menu?.kind === "align"}
        anchorRect={menu?.anchor ?? null}
        onClose={() => setMenu(null)}
        width={190}
        label="Text alignment"
      >
        {ALIGNMENTS.map((entry) => (
          <PopoverRow
            key={entry.value}
            label={entry.label}
            selected={entry.value === align}
            icon={<entry.icon size={16} />}
            onClick={() => choose(DefaultTextAlignStyle, entry.value)}
          />
        ))}
      </IslandPopover>
    </>
  );
}

type AlignOperation = "left" | "center-horizontal" | "right" | "top" | "center-vertical" | "bottom";
const ALIGN_BUTTONS: Array<[AlignOperation, string, typeof AlignStartVertical]> = [
  ["left", "Align left edges", AlignStartVertical],
  ["center-horizontal", "Align horizontal centres", AlignCenterVertical],
  ["right", "Align right edges", AlignEndVertical],
  ["top", "Align top edges", AlignStartHorizontal],
  ["center-vertical", "Align vertical centres", AlignCenterHorizontal],
  ["bottom", "Align bottom edges", AlignEndHorizontal],
];

export function AlignmentIsland() {
  const editor = useEditor();
  const ids = useValue("selection", () => editor.getSelectedShapeIds(), [editor]);
  const hasGroup = useValue("group", () => editor.getSelectedShapes().some((shape) => shape.type === "group"), [editor]);
  const wrappable = useValue("wrappable", () => editor.getSelectedShapes().some(canWrapInColumn), [editor]);
  const size = { w: 36, h: 38, r: 11 };
  const arrange = (operation: (shapes: TLShapeId[]) => void) => {
    editor.markHistoryStoppingPoint("arrange shapes");
    arrangeSelection(editor, operation);
  };
  return (
    <>
      {ALIGN_BUTTONS.map(([operation, label, Icon]) => (
        <IslandButton
          key={operation}
          label={label}
          size={size}
          disabled={ids.length < 2}
          onClick={() => arrange((shapes) => editor.alignShapes(shapes, operation))}
        >
          <Icon size={17} />
        </IslandButton>
      ))}
      <IslandDivider />
      <IslandButton
        label="Distribute horizontally"
        size={size}
        disabled={ids.length < 3}
        onClick={() => arrange((shapes) => editor.distributeShapes(shapes, "horizontal"))}
      >
        <StretchHorizontal size={17} />
      </IslandButton>
      <IslandButton
        label="Distribute vertically"
        size={size}
        disabled={ids.length < 3}
        onClick={() => arrange((shapes) => editor.distributeShapes(shapes, "vertical"))}
      >
        <StretchVertical size={17} />
      </IslandButton>
      <IslandButton
        label="Pack into a grid"
        size={size}
        disabled={ids.length < 2}
        onClick={() => arrange((shapes) => editor.packShapes(shapes, 16))}
      >
        <Grid2x2 size={17} />
      </IslandButton>
      <IslandDivider />
      {hasGroup ? (
        <IslandChip label="Ungroup" onClick={() => editor.ungroupShapes(ids)} />
      ) : (
        <IslandChip label="Group" disabled={ids.length < 2} onClick={() => editor.groupShapes(ids)} />
      )}
      <IslandChip label="Column" disabled={!wrappable} onClick={() => wrapSelectionInColumn(editor)} />
    </>
  );
}
