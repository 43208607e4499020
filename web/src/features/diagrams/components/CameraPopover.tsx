// The popover of the one selected camera: field of view and view distance, and, expanded, the
// camera kind and its stand.
import { useEditor, useValue } from "tldraw";

import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { toast } from "@/lib/toast/toastStore";

import { BeamSlider } from "../light/components/BeamSlider";
import { FixturePopover } from "../light/components/FixturePopover";
import { NoneThumbnail, SpriteThumbnail } from "../light/components/SpriteThumbnail";
import { TilePicker } from "../light/components/TilePicker";
import {
  CAMERA_KINDS,
  CAMERA_STANDS,
  type CameraKind,
  type CameraSupport,
  changeCameraKind,
  FOV_LIMITS,
  fovValueText,
  THROW_LIMITS,
  throwValueText,
} from "../model/camera";
import { cameraParts } from "../model/cameraParts";
import { droppedToast } from "../model/droppedToast";
import { DgIcon } from "./DgIcon";
import { NEUTRAL_TRACK } from "./popoverPanel";
import { bindingsFrom, getDiagramShape, updateDiagramShape } from "./shapes/diagramRecords";

const FOV_SLIDER = { ...FOV_LIMITS, coarseStep: 1, fineStep: 0.1 };
const DISTANCE_SLIDER = { ...THROW_LIMITS, coarseStep: 10, fineStep: 1 };

function StandTile({ kind, stand }: { kind: CameraKind; stand: CameraSupport }) {
  const label = CAMERA_STANDS[stand];
  if (stand === "none") return <NoneThumbnail label={label} />;
  return <SpriteThumbnail assets={cameraParts(kind, stand, false).parts} label={label} />;
}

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
    const notice = droppedToast(CAMERA_KINDS[kind].label, changed.dropped);
    if (notice) toast(notice);
  };
  const chooseStand = (stand: CameraSupport) => {
    if (onDolly || stand === props.support) return;
    editor.markHistoryStoppingPoint("choose camera support");
    write({ support: stand });
  };
  const standing = (
    <>
      <BeamSlider
        key={`fov-${camera.id}`}
        label="Field of view"
        testId="camera-fov"
        icon={<DgIcon name="video" size={18} />}
        scale={FOV_SLIDER}
        value={props.fovDeg}
        track={NEUTRAL_TRACK}
        format={fovValueText}
        onChange={(fovDeg) => write({ fovDeg })}
      />
      <BeamSlider
        key={`distance-${camera.id}`}
        label="View distance"
        testId="camera-distance"
        icon={<DgIcon name="ruler" size={18} />}
        scale={DISTANCE_SLIDER}
        value={props.throwCm}
        track={NEUTRAL_TRACK}
        format={throwValueText}
        onChange={(throwCm) => write({ throwCm })}
      />
    </>
  );
  return (
    <FixturePopover fixture={camera} testId="dg-camera-popover" standing={standing}>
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
        <TilePicker
          key={`${camera.id}-${props.kind}`}
          label="Support"
          options={CAMERA_KINDS[props.kind].stands.map((stand) => ({
            value: stand,
            label: CAMERA_STANDS[stand],
            art: <StandTile kind={props.kind} stand={stand} />,
          }))}
          value={props.support}
          onChoose={chooseStand}
        />
      )}
    </FixturePopover>
  );
}
