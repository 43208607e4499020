// Layouts derived from the current page's roads and track, one reactive value per editor, so
// that every section reads its neighbours, dashes or pieces from one computation.
import { computed, type Computed, type Editor } from "tldraw";

import { roadDashPolylines } from "../../model/roadDashes";
import { layTrack, type TrackLayout } from "../../model/trackLayout";
import type { Point } from "../../model/vec";
import { type PagedSections, sectionPoses } from "./sectionPoses";

export interface RoadLayout extends PagedSections {
  dashes: Point[][][];
}

export interface TrackPageLayout extends PagedSections {
  layout: TrackLayout;
}

const roads = new WeakMap<Editor, Computed<RoadLayout>>();
const tracks = new WeakMap<Editor, Computed<TrackPageLayout>>();

export function roadLayout(editor: Editor): RoadLayout {
  let value = roads.get(editor);
  if (!value) {
    value = computed("road page layout", () => {
      const paged = sectionPoses(editor, "dg-road");
      return { ...paged, dashes: roadDashPolylines(paged.poses) };
    });
    roads.set(editor, value);
  }
  return value.get();
}

export function trackLayout(editor: Editor): TrackPageLayout {
  let value = tracks.get(editor);
  if (!value) {
    value = computed("track path layout", () => {
      const paged = sectionPoses(editor, "dg-track");
      return { ...paged, layout: layTrack(paged.poses) };
    });
    tracks.set(editor, value);
  }
  return value.get();
}
