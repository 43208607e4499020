// The panel of the one selected camera: field of view and view distance, and, expanded, the
// camera kind and its stand.
import { useEditor, useValue } from "tldraw";

import { Button } from "@/components/primitives/Button";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { toast } from "@/lib/toast/toastStore";

import {
  CAMERA_KINDS,
  CAMERA_STANDS,
  type CameraKind,
  changeCameraKind,
  FOV_LIMITS,
  fovValueText,
  THROW_LIMITS,
  throwValueText,
} from "../model/camera";
import { DgIcon } from "./DgIcon";
import { POPOVER_PANEL } from "./popoverPanel";
import { bindingsFrom, getDiagramShape, updateDiagramShape } from "./shapes/diagramRecords";

const PANEL = {
  position: "absolute",
  right: 12,
  top: 12,
  zIndex: 400,
  width: 260,
  display: "flex",
  flexDirection: "column",
  gap: 10,
  padding: 12,
  fontSize: 12,
  ...POPOVER_PANEL,
} as const;

const SLIDER_TITLE = { display: "flex", alignItems: "center", gap: 6 } as const;

export function CameraPopover() {
  const editor = useEditor();
  const camera = useValue(
    "selected camera",
    () => {
      const only = editor.getOnlySelectedShapeId();
      return only ? getDiagramShape(editor, only, "dg-camera") : undefined;
    },
    [editor],
  );
  const onDolly = useValue("camera on dolly", () => (camera ? bindingsFrom(editor, camera.id, "dg-camera-on-dolly").length > 0 : false), [
    editor,
    camera?.id,
  ]);
  if (!camera) return null;
  const { props } = camera;
  const write = (next: Partial<typeof props>) => updateDiagramShape(editor, { id: camera.id, type: "dg-camera", props: next });
  const chooseKind = (kind: CameraKind) => {
    if (kind === props.kind) return;
    const changed = changeCameraKind(props, kind);
    editor.markHistoryStoppingPoint("change camera kind");
    write(changed.props);
    if (changed.dropped.length)
      toast({ title: `Changed to ${CAMERA_KINDS[kind].label}`, description: `Dropped: ${changed.dropped.join(", ")}.` });
  };
  return (
    <div data-testid="dg-camera-popover" style={PANEL} onPointerDown={(e) => e.stopPropagation()}>
      <label style={{ display: "grid", gap: 4 }}>
        <span style={SLIDER_TITLE}>
          <DgIcon name="video" size={18} /> Field of view
        </span>
        <input
          data-testid="camera-fov"
          type="range"
          min={FOV_LIMITS.min}
          max={FOV_LIMITS.max}
          step={1}
          value={props.fovDeg}
          aria-valuetext={fovValueText(props.fovDeg)}
          onChange={(e) => write({ fovDeg: Number(e.target.value) })}
        />
        <span>{fovValueText(props.fovDeg)}</span>
      </label>
      <label style={{ display: "grid", gap: 4 }}>
        <span style={SLIDER_TITLE}>
          <DgIcon name="ruler" size={18} /> View distance
        </span>
        <input
          data-testid="camera-distance"
          type="range"
          min={THROW_LIMITS.min}
          max={THROW_LIMITS.max}
          step={10}
          value={props.throwCm}
          aria-valuetext={throwValueText(props.throwCm)}
          onChange={(e) => write({ throwCm: Number(e.target.value) })}
        />
        <span>{throwValueText(props.throwCm)}</span>
      </label>
      <Select value={props.kind} onValueChange={(value) => chooseKind(value as CameraKind)}>
        <SelectTrigger aria-label="Camera kind">
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {(Object.keys(CAMERA_KINDS) as CameraKind[]).map((kind) => (
            <SelectItem key={kind} value={kind}>
              {CAMERA_KINDS[kind].label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      {onDolly ? (
        <span>Dolly support</span>
      ) : (
        <div role="group" aria-label="Support" style={{ display: "flex", flexWrap: "wrap", gap: 6 }}>
          {CAMERA_KINDS[props.kind].stands.map((stand) => (
            <Button
              key={stand}
              size="sm"
              variant={props.support === stand ? "primary" : "secondary"}
              aria-pressed={props.support === stand}
              onClick={() => {
                editor.markHistoryStoppingPoint("choose camera support");
                write({ support: stand });
              }}
            >
              {CAMERA_STANDS[stand]}
            </Button>
          ))}
        </div>
      )}
    </div>
  );
}
