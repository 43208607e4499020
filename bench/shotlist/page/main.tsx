// The benchmark page: a shot list of many scenes drawn by the shot list's own scene sections on
// its table (?mode=shotlist), with their lazy mounting, or by one plain HTML table of the same
// shots grouped by scene (?mode=plain). It records the time from the render call to the frame
// after the first paint in window.benchFirstRenderMs and names the scroller data-bench-scroller.
import { DndContext } from "@dnd-kit/core";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { useLayoutEffect, type ReactNode } from "react";
import { createRoot } from "react-dom/client";

import "../../../web/src/styles/base.css";
import { LazySceneSection } from "../../../web/src/features/shotlist/components/LazySceneSection";
import { SceneTableSection } from "../../../web/src/features/shotlist/components/SceneTableSection";
import { TableHeaderRow } from "../../../web/src/features/shotlist/components/table/TableHeaderRow";
import type { RowServices } from "../../../web/src/features/shotlist/components/table/rowServices";
import type { Scene, Shot } from "../../../web/src/features/shotlist/data/shotlistRows";
import { EAGER_SECTIONS, estimateSectionHeight } from "../../../web/src/features/shotlist/model/sectionHeight";
import { SHOT_TABLE_DEFINITION, SHOT_TABLE_LABELS } from "../../../web/src/features/shotlist/model/tableDefinition";
import { computeTableGeometry } from "../../../web/src/features/shotlist/model/tableGeometry";

declare global {
  interface Window {
    benchFirstRenderMs?: number;
  }
}

const params = new URLSearchParams(window.location.search);
const mode = params.get("mode") === "plain" ? "plain" : "shotlist";
const sceneCount = Number(params.get("scenes") ?? 200);
const perScene = Number(params.get("shots") ?? 10);
const WIDTH = 1280;
const HEIGHT = 800;

const scenes: Scene[] = Array.from({ length: sceneCount }, (_, i) => ({
  id: `scene-${i}`,
  project_id: "p",
  name: `SCENE ${i + 1} - ${i % 2 ? "Harbour" : "Kitchen"}`,
  setting: i % 2 ? "EXT" : "INT",
  time_of_day: i % 3 ? "Day" : "Night",
  position: (i + 1) * 1000,
  page_eighths: null,
  story_day: null,
  location_name: null,
  address: null,
  lat: null,
  lon: null,
  script_scene_id: null,
  script_scene: null,
}));

const shotsByScene: Record<string, Shot[]> = Object.fromEntries(
  scenes.map((scene, s) => [
    scene.id,
    Array.from({ length: perScene }, (_, i) => ({
      id: `shot-${s}-${i}`,
      project_id: "p",
      version_id: "v",
      shotlist_scene_id: scene.id,
      scene_id: null,
      shot_number: `${s + 1}${String.fromCharCode(65 + (i % 26))}`,
      type: ["Wide", "Medium", "Close Up"][i % 3] ?? null,
      angle: "Eye level",
      movement: i % 2 ? "Static" : "Dolly",
      camera: "A",
      lens: ["24mm", "35mm", "50mm", "85mm"][i % 4] ?? null,
      frame_rate: null,
      aspect_ratio: null,
      sound: i % 2 === 0,
      vfx: false,
      description: `Shot ${i + 1} of scene ${s + 1}: ${i % 2 ? "the pier at dusk" : "a kettle on the stove"}`,
      notes: null,
      duration: 30 + i,
      cast_members: null,
      status: ["planned", "in-progress", "completed"][i % 3] ?? "planned",
      completed_at: null,
      storyboard_url: null,
      position: (i + 1) * 1000,
      created_at: "",
      updated_at: "",
      id_text: null,
    })),
  ]),
);

const noop = () => undefined;
const services: RowServices = {
  projectId: "p",
  canEdit: true,
  updateShot: noop,
  askDeleteShot: noop,
  cast: [],
  castIdsOf: () => [],
  linkCast: noop,
  unlinkCast: noop,
  createAndLinkCast: noop,
  askRemoveCast: noop,
  fields: [],
  valuesMap: {},
  setCustomValue: noop,
  projectValues: { type: [], angle: [], movement: [], camera: [], lens: [] },
  savedValues: {},
  addSavedValue: noop,
  removeSavedValue: noop,
  scriptLinksOf: () => [],
  manageValues: noop,
  uploadStoryboard: async () => undefined,
  removeStoryboard: noop,
  deleteShotNow: noop,
  revealInScript: noop,
  openStoryboard: noop,
};

const geometry = computeTableGeometry(
  SHOT_TABLE_DEFINITION,
  SHOT_TABLE_DEFINITION.defaultVisible,
  SHOT_TABLE_DEFINITION.columns.map((column) => column.key),
  {},
  WIDTH - 50,
);
const noSelection = new Set<string>();

function ShotListRoad() {
  const header = (
    <TableHeaderRow
      definition={SHOT_TABLE_DEFINITION}
      geometry={geometry}
      widths={{}}
      labelFor={(key) => SHOT_TABLE_LABELS[key] ?? key}
      handlers={{ onColumnWidthChange: noop, onHideColumn: noop, onResetColumnWidth: noop }}
      chooser={null}
    />
  );
  return (
    <div data-bench-scroller style={{ height: HEIGHT, overflow: "auto", ["--redesign-frame-w" as string]: `${WIDTH - 50}px` }}>
      <DndContext>
        {scenes.map((scene, index) => (
          <LazySceneSection key={scene.id} eager={index < EAGER_SECTIONS} height={estimateSectionHeight("table", perScene, 4, true)}>
            <SceneTableSection
              scene={scene}
              title={scene.name}
              shots={shotsByScene[scene.id] ?? []}
              geometry={geometry}
              header={header}
              services={services}
              selected={noSelection}
              onSelect={noop}
              onAddShot={noop}
            />
          </LazySceneSection>
        ))}
      </DndContext>
    </div>
  );
}

function PlainRoad() {
  return (
    <div data-bench-scroller style={{ height: HEIGHT, overflow: "auto" }}>
      <table style={{ borderCollapse: "collapse", width: "100%" }}>
        {scenes.map((scene) => (
          <tbody key={scene.id}>
            <tr style={{ height: 55 }}>
              <th colSpan={6}>{scene.name}</th>
            </tr>
            {(shotsByScene[scene.id] ?? []).map((shot) => (
              <tr key={shot.id} style={{ height: 52 }}>
                <td>{shot.shot_number}</td>
                <td>{shot.description}</td>
                <td>{shot.type}</td>
                <td>{shot.angle}</td>
                <td>{shot.movement}</td>
                <td>{shot.lens}</td>
              </tr>
            ))}
          </tbody>
        ))}
      </table>
    </div>
  );
}

function Painted({ started, children }: { started: number; children: ReactNode }) {
  useLayoutEffect(() => {
    requestAnimationFrame(() => requestAnimationFrame(() => (window.benchFirstRenderMs = performance.now() - started)));
  }, [started]);
  return <>{children}</>;
}

const started = performance.now();
createRoot(document.getElementById("root") as HTMLElement).render(
  <QueryClientProvider client={new QueryClient()}>
    <Painted started={started}>{mode === "plain" ? <PlainRoad /> : <ShotListRoad />}</Painted>
  </QueryClientProvider>,
);
