// The popover of the one selected light: its colour, power, intensity, lens and focus, and,
// expanded, its fixture kind, preset, colour mode, attachment with its diffuser size or gobo, stand and
// gels.
import { useMemo, useState } from "react";
import { useEditor, useValue } from "tldraw";

import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { Switch } from "@/components/primitives/Switch";

import { DgIcon } from "../../components/DgIcon";
import { getDiagramShape } from "../../components/shapes/diagramRecords";
import { attachmentProps, focusSlider, intensityScale, isDiffusing, lensAngles, supportProps } from "../model/lightChoices";
import { fixtureOf, LIGHT_FIXTURES, type AttachmentKey, type FixtureKey } from "../model/lightFixtures";
import { BeamColourControls } from "./BeamColourControls";
import { BeamSlider } from "./BeamSlider";
import { changeLightFixture } from "./changeLightFixture";
import { FixturePopover, POPOVER_ROW_GAP } from "./FixturePopover";
import { GelPicker } from "./GelPicker";
import { LightPresetField } from "./presets/LightPresetField";
import { attachmentTiles, DIFFUSER_TILES, GOBO_TILES, lensTiles, supportTiles } from "./lightTiles";
import { TileGroup } from "./TileGroup";
import { TilePicker } from "./TilePicker";
import { Unfold } from "./Unfold";
import { useLightWrite } from "./useLightWrite";

const percentText = (value: number) => `${Math.round(value * 100)}%`;
const focusText = (value: number) => `${value.toFixed(1)} deg`;

// The popover stands back while the canvas moves, turns or reshapes a shape.
const CANVAS_GESTURES = ["select.translating", "select.dragging_handle", "select.rotating"] as const;

export function LightPopover() {
  const editor = useEditor();
  const light = useValue(
    "selected light",
    () => {
      const only = editor.getOnlySelectedShapeId();
      return only ? getDiagramShape(editor, only, "dg-light") : undefined;
    },
    [editor],
  );
  const dimmed = useValue("canvas gesture", () => editor.isInAny(...CANVAS_GESTURES), [editor]);
  // The attachment the picker last came to rest on; its own rows wait for it.
  const [rested, setRested] = useState<{ lightId: string; attachment: AttachmentKey } | null>(null);
  const rest = (lightId: string, attachment: AttachmentKey) =>
    setRested((current) => (current?.lightId === lightId && current.attachment === attachment ? current : { lightId, attachment }));
  const write = useLightWrite(light?.id);
  // Stable tiles, so the pickers do not re-centre on every change of the light.
  const kind = light?.props.fixture ?? "led";
  const size = light?.props.diffuserSize ?? "small";
  const attachments = useMemo(() => attachmentTiles(kind, size), [kind, size]);
  const supports = useMemo(() => supportTiles(kind), [kind]);
  if (!light) return null;
  const { props } = light;
  const fixture = fixtureOf(props.fixture);
  const focus = focusSlider(props);
  const lenses = lensAngles(props);
  const restedOn = rested?.lightId === light.id && rested.attachment === props.attachment;

  const standing = (
    <>
      {fixture.colour && <BeamColourControls light={light} section="primary" />}
      {fixture.switch && (
        <label style={{ display: "flex", alignItems: "center", justifyContent: "space-between", fontSize: 12 }}>
          Power
          <Switch aria-label="Light power" checked={props.beamOn} onCheckedChange={(beamOn) => write({ beamOn }, "switch practical")} />
        </label>
      )}
      <BeamSlider
        key={`intensity-${light.id}`}
        label="Intensity"
        testId="light-intensity"
        icon={<DgIcon name="sun" size={18} />}
        scale={intensityScale(props)}
        value={props.beamIntensity}
        track={["transparent", props.beamHex]}
        format={percentText}
        onChange={(beamIntensity) => write({ beamIntensity })}
      />
      {fixture.colour && <BeamColourControls light={light} section="extras" />}
      <Unfold show={lenses.length > 0} testId="dg-light-popover-lens" gap={POPOVER_ROW_GAP}>
        <TileGroup
          caption="Lens"
          groupLabel="Spotlight lens"
          testId="dg-lens-picker"
          tileAttribute="dg-lens"
          options={lensTiles(lenses)}
          value={String(props.beamAngleDeg)}
          onChoose={(deg) => write({ beamAngleDeg: Number(deg) }, "choose lens")}
        />
      </Unfold>
      <Unfold show={focus !== null} testId="dg-light-popover-focus" gap={POPOVER_ROW_GAP}>
        {focus && (
          <BeamSlider
            key={`focus-${light.id}`}
            label={focus.label}
            testId="light-focus"
            icon={<DgIcon name="flashlight" size={18} />}
            scale={focus.scale}
            value={props.beamAngleDeg}
            track={["transparent", props.beamHex]}
            format={focusText}
            onChange={(beamAngleDeg) => write({ beamAngleDeg })}
          />
        )}
      </Unfold>
    </>
  );

  return (
    <FixturePopover fixture={light} testId="dg-light-popover" standing={standing} dimmed={dimmed}>
      <Select value={props.fixture} onValueChange={(value) => changeLightFixture(write, props, value as FixtureKey)}>
        <SelectTrigger aria-label="Fixture kind">
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {LIGHT_FIXTURES.map(({ key, label }) => (
            <SelectItem key={key} value={key}>
              {label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      <LightPresetField light={light} />
      {fixture.colour && <BeamColourControls light={light} section="mode" />}
      {fixture.attachments && (
        <TilePicker
          key={`attachment-${light.id}-${props.fixture}`}
          label="Attachment"
          options={attachments}
          value={props.attachment}
          onChoose={(attachment) => write(attachmentProps(props, attachment), "choose attachment")}
          onRest={(attachment) => rest(light.id, attachment)}
        />
      )}
      <Unfold show={restedOn && isDiffusing(props.attachment)} testId="dg-light-popover-diffuser" gap={POPOVER_ROW_GAP}>
        <TileGroup
          caption="Size"
          groupLabel="Diffuser size"
          testId="dg-diffuser-size-picker"
          tileAttribute="dg-diffuser-size"
          options={DIFFUSER_TILES}
          value={props.diffuserSize}
          onChoose={(diffuserSize) => write({ diffuserSize }, "choose diffuser size")}
        />
      </Unfold>
      <Unfold show={restedOn && props.attachment === "spotlight"} testId="dg-light-popover-gobo" gap={POPOVER_ROW_GAP}>
        <TileGroup
          caption="Gobo"
          groupLabel="Gobo"
          testId="dg-gobo-grid"
          tileAttribute="dg-gobo"
          columns={2}
          options={GOBO_TILES}
          value={props.gobo}
          onChoose={(gobo) => write({ gobo }, "change gobo")}
        />
      </Unfold>
      {fixture.supports && (
        <TilePicker
          key={`support-${light.id}-${props.fixture}`}
          label="Support"
          options={supports}
          value={props.support.kind}
          onChoose={(kind) => write({ support: supportProps(props.support, kind) }, "choose support")}
        />
      )}
      {fixture.gels && <GelPicker key={`gels-${light.id}`} value={props.gels} onChange={(gels) => write({ gels }, "change gel stack")} />}
    </FixturePopover>
  );
}
