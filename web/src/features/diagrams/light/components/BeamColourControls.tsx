// A light's beam colour controls: the mode switch, the colour temperature slider or the colour
// swatch, and the hue, saturation and tint sliders of the HSIC mode. Every change writes the
// whole beam, its colour as the source colour; the store filters it through the gels.
import { useRef, useState, type ReactNode } from "react";

import { CustomColorPicker, type AnchorRect } from "@/components/primitives/CustomColorPicker";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { ViewSwitcher, type ViewSwitcherItem } from "@/components/primitives/ViewSwitcher/ViewSwitcher";

import { DgIcon } from "../../components/DgIcon";
import type { LightShape } from "../../components/shapes/diagramShapeTypes";
import { PANEL_COLOURS } from "../../components/popoverPanel";
import { BEAM_SLIDERS, cctBeam, hsicBeam, rgbBeam, switchBeamMode } from "../model/beamColour";
import { beamTrack, formatBeamValue, type BeamField } from "../model/beamTracks";
import { beamProps, lightBeam } from "../model/lightChoices";
import type { BeamMode } from "../model/lightKeys";
import { BeamSlider } from "./BeamSlider";
import { POPOVER_ROW_GAP } from "./FixturePopover";
import { Unfold } from "./Unfold";
import { useLightWrite } from "./useLightWrite";

export type BeamColourSection = "mode" | "primary" | "extras";

const MODE_ITEMS: ViewSwitcherItem<BeamMode>[] = [
  { value: "cct", label: "CCT", icon: <DgIcon name="thermometer" size={14} /> },
  { value: "hsic", label: "HSIC", icon: <DgIcon name="lightbulb" size={14} /> },
  { value: "rgb", label: "RGB", icon: <DgIcon name="eyedropper" size={14} /> },
];

const Letter = ({ children }: { children: ReactNode }) => (
  <span aria-hidden="true" style={{ fontSize: 11, fontWeight: 600, color: PANEL_COLOURS.dimText }}>
    {children}
  </span>
);

const EXTRAS: readonly { field: Exclude<BeamField, "cct">; label: string; letter: string }[] = [
  { field: "hue", label: "Hue", letter: "H" },
  { field: "saturation", label: "Saturation", letter: "S" },
  { field: "duv", label: "Green magenta", letter: "T" },
];

function ColourSwatch({ colour, onPick }: { colour: string; onPick: (hex: string) => void }) {
  const swatch = useRef<HTMLButtonElement>(null);
  const [anchor, setAnchor] = useState<AnchorRect | null>(null);
  const open = () => {
    const box = swatch.current?.getBoundingClientRect();
    if (box) setAnchor({ top: box.top, left: box.left, width: box.width, bottom: box.bottom });
  };
  return (
    <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
      <span style={{ width: 18, height: 18, display: "inline-flex", alignItems: "center", justifyContent: "center", flex: "none" }}>
        <DgIcon name="eyedropper" size={18} />
      </span>
      <LabeledTooltip label="Pick a colour" side="top">
        <button
          ref={swatch}
          type="button"
          className="dg-beam-swatch"
          aria-label="Pick a colour"
          onClick={open}
          style={{ flex: 1, height: 10, borderRadius: 5, border: 0, padding: 0, background: colour, cursor: "pointer" }}
        />
      </LabeledTooltip>
      <CustomColorPicker
        open={anchor !== null}
        initialHex={colour}
        anchorRect={anchor}
        onChange={onPick}
        onOpenChange={(next) => !next && setAnchor(null)}
      />
    </div>
  );
}

export function BeamColourControls({ light, section }: { light: LightShape; section: BeamColourSection }) {
  const write = useLightWrite(light.id);
  const beam = lightBeam(light.props);
  const { state } = beam;
  if (section === "mode") {
    return (
      <ViewSwitcher
        aria-label="Beam colour"
        items={MODE_ITEMS}
        value={state.mode}
        onValueChange={(mode) => write(beamProps(switchBeamMode(beam, mode)))}
        className="w-full [&>button]:flex-1 [&>button]:justify-center"
      />
    );
  }
  const slider = (field: BeamField, label: string, icon: ReactNode, onChange: (value: number) => void) => (
    <BeamSlider
      key={`${field}-${light.id}`}
      label={label}
      testId={`beam-${field}`}
      icon={icon}
      scale={BEAM_SLIDERS[field]}
      value={state[field]}
      track={beamTrack(state, field)}
      format={(value) => formatBeamValue(field, value)}
      onChange={onChange}
    />
  );
  if (section === "primary") {
    if (state.mode === "rgb") return <ColourSwatch colour={beam.colour} onPick={(hex) => write(beamProps(rgbBeam(state, hex)))} />;
    const recolour = state.mode === "hsic" ? hsicBeam : cctBeam;
    return slider("cct", "Colour temperature", <DgIcon name="thermometer" size={18} />, (cct) =>
      write(beamProps(recolour({ ...state, cct }))),
    );
  }
  return (
    <Unfold show={state.mode === "hsic"} testId="dg-light-popover-extras" gap={POPOVER_ROW_GAP}>
      <div style={{ display: "flex", flexDirection: "column", gap: POPOVER_ROW_GAP }}>
        {EXTRAS.map(({ field, label, letter }) =>
          slider(field, label, <Letter>{letter}</Letter>, (value) => write(beamProps(hsicBeam({ ...state, [field]: value })))),
        )}
      </div>
    </Unfold>
  );
}
