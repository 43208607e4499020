// The outline sampler the occluder set is gathered with: the kind's art outline placed on the shape.
import type { SceneryKind } from "../../model/sceneryKinds";
import type { Affine } from "../model/affine";
import { outlineForShape, type SceneryOutline } from "../model/sceneryOutline";
import { sampleArtOutline } from "./sampleArtOutline";

export function sceneryOutlineOf(
  shape: { id: string; props: { kind: SceneryKind; w: number; h: number } },
  pageTransform: Affine,
): SceneryOutline | null {
  const art = sampleArtOutline(shape.props.kind);
  return art ? outlineForShape({ id: shape.id, kind: shape.props.kind, w: shape.props.w, h: shape.props.h, pageTransform }, art) : null;
}
