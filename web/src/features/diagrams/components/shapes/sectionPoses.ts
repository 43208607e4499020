// The poses of the current page's sections of one type, read from their page transforms and
// sorted by id so that every reader sees the same order.
import type { Editor, TLShapeId } from "tldraw";

import type { OutlineSection } from "../../model/sectionOutline";
import { pageShapesOf } from "./diagramRecords";
import type { SectionShape, SectionType } from "./diagramShapeTypes";

export interface PagedSections {
  shapes: SectionShape[];
  poses: OutlineSection[];
  indexOf: Map<TLShapeId, number>;
}

export function sectionPoses(editor: Editor, type: SectionType): PagedSections {
  const shapes = (pageShapesOf(editor, type) as SectionShape[]).sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
  const poses = shapes.map((shape) => {
    const transform = editor.getShapePageTransform(shape.id);
    const origin = transform.point();
    return {
      x: origin.x,
      y: origin.y,
      rotation: transform.rotation(),
      lengthCm: shape.props.lengthCm,
      thicknessCm: shape.props.thicknessCm,
    };
  });
  return { shapes, poses, indexOf: new Map(shapes.map((shape, i) => [shape.id, i])) };
}

// Shape ids as SVG ids: anything but letters, digits, underscore and hyphen becomes "_".
export const svgSafeId = (id: string) => id.replace(/[^A-Za-z0-9_-]/g, "_");
