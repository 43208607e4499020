// The popover of the one selected boom: its length and direction, and, expanded, its head and
// base (and on a C stand the head's and base's own directions).
import Mic from "lucide-react/icons/mic";
import type { ReactNode } from "react";
import { useEditor, useValue } from "tldraw";

import { DgIcon } from "../../components/DgIcon";
import { NEUTRAL_TRACK } from "../../components/popoverPanel";
import { getDiagramShape, updateDiagramShape } from "../../components/shapes/diagramRecords";
import { artworkAsset } from "../../model/spriteScales";
import { placeByAnchor, placeCentred } from "../../model/spriteMounts";
import { BOOM_STOPS, OFFERED_BOOM_HEADS, OFFERED_BOOM_SUPPORTS } from "../model/boomParts";
import { BOOM_HEADS, BOOM_SUPPORTS, switchBoomBase, type BoomHead, type BoomProps, type BoomSupport } from "../model/boomRig";
import { normaliseDeg } from "../model/degrees";
import { BeamSlider } from "./BeamSlider";
import { FixturePopover } from "./FixturePopover";
import { NoneThumbnail, SpriteThumbnail } from "./SpriteThumbnail";
import { TilePicker } from "./TilePicker";

const LENGTH_SLIDER = { min: BOOM_STOPS.shortestCm, max: BOOM_STOPS.longestCm, coarseStep: 1, fineStep: 0.1 };
const ANGLE_SLIDER = { min: 0, max: 360, coarseStep: 1, fineStep: 0.1 };

const cmText = (value: number) => `${value.toFixed(1)} cm`;
const degText = (value: number) => `${value.toFixed(1)} deg`;
const radians = (deg: number) => (deg * Math.PI) / 180;
const degrees = (rad: number) => normaliseDeg((rad * 180) / Math.PI);

const HEAD_TILES = OFFERED_BOOM_HEADS.map((head) => ({
  value: head,
  label: BOOM_HEADS[head],
  art: <SpriteThumbnail assets={[{ asset: placeByAnchor(artworkAsset(head), "yoke") }]} label={BOOM_HEADS[head]} />,
}));

const BASE_TILES = OFFERED_BOOM_SUPPORTS.map((support) => ({
  value: support,
  label: BOOM_SUPPORTS[support],
  art:
    support === "none" ? (
      <NoneThumbnail label={BOOM_SUPPORTS[support]} />
    ) : (
      <SpriteThumbnail assets={[{ asset: placeCentred(artworkAsset("c-stand-base")) }]} label={BOOM_SUPPORTS[support]} />
    ),
}));

export function BoomPopover() {
  const editor = useEditor();
  const boom = useValue(
    "selected boom",
    () => {
      const only = editor.getOnlySelectedShapeId();
      return only ? getDiagramShape(editor, only, "dg-boom") : undefined;
    },
    [editor],
  );
  if (!boom) return null;
  const { props } = boom;
  const canWrite = () => !editor.getIsReadonly() && !editor.isShapeOrAncestorLocked(boom.id);
  const write = (next: Partial<BoomProps>, rotationDeg?: number) => {
    if (!canWrite()) return;
    updateDiagramShape(editor, {
      id: boom.id,
      type: "dg-boom",
      props: next,
      ...(rotationDeg === undefined ? {} : { rotation: radians(rotationDeg) }),
    });
  };
  const chooseHead = (head: BoomHead) => {
    if (head === props.head || !canWrite()) return;
    editor.markHistoryStoppingPoint("change boom part");
    write({ head });
  };
  const chooseBase = (support: BoomSupport) => {
    if (support === props.support || !canWrite()) return;
    const switched = switchBoomBase(degrees(boom.rotation), props, support);
    editor.markHistoryStoppingPoint("change boom base");
    write(switched.props, switched.rotationDeg);
  };
  const onStand = props.support === "cstand";
  const angle = (label: string, testId: string, value: number, onChange: (deg: number) => void, icon?: ReactNode) => (
    <BeamSlider
      key={`${testId}-${boom.id}`}
      label={label}
      testId={testId}
      icon={icon}
      scale={ANGLE_SLIDER}
      value={value}
      track={NEUTRAL_TRACK}
      format={degText}
      onChange={onChange}
    />
  );
  const standing = (
    <>
      <BeamSlider
        key={`boom-length-${boom.id}`}
        label="Boom length"
        testId="boom-length"
        icon={<DgIcon name="ruler" size={18} />}
        scale={LENGTH_SLIDER}
        value={props.lengthCm}
        track={NEUTRAL_TRACK}
        format={cmText}
        onChange={(lengthCm) => write({ lengthCm })}
      />
      {onStand
        ? angle("Arm direction", "boom-arm", props.armDeg, (armDeg) => write({ armDeg }))
        : angle("Rig direction", "boom-rig", degrees(boom.rotation), (deg) => write({}, deg))}
    </>
  );
  return (
    <FixturePopover fixture={boom} testId="dg-boom-popover" standing={standing}>
      <TilePicker key={`head-${boom.id}`} label="Mic head" options={HEAD_TILES} value={props.head} onChoose={chooseHead} />
      <TilePicker key={`base-${boom.id}`} label="Base" options={BASE_TILES} value={props.support} onChoose={chooseBase} />
      {onStand && (
        <>
          {angle("Head direction", "boom-head", props.headDeg, (headDeg) => write({ headDeg }), <Mic size={18} />)}
          {angle("Base direction", "boom-base", props.baseDeg, (baseDeg) => write({ baseDeg }))}
        </>
      )}
    </FixturePopover>
  );
}
