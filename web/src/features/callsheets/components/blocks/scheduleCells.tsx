// What the schedule blocks show for one row's scene: its number, heading, day/night code and place.
import { sceneDayNightCode } from "@/features/schedule/model/shotCoverage";
import { shotSceneNumber } from "@/features/schedule/model/sceneNumbers";

import type { CallsheetLiveData, CallsheetScene, ScheduleRow } from "../../model/liveData";

export const sceneOfRow = (row: Pick<ScheduleRow, "sceneId">, data: Pick<CallsheetLiveData, "scenes">): CallsheetScene | undefined =>
  row.sceneId ? data.scenes.find((scene) => scene.id === row.sceneId) : undefined;

export const rowHeading = (row: ScheduleRow, scene: CallsheetScene | undefined) => row.scheduleHeading || scene?.name || row.label || "—";

export const rowSceneNumber = (row: ScheduleRow, scene: CallsheetScene | undefined) =>
  row.sceneNumberDisplay || shotSceneNumber(scene) || scene?.name || "—";

export const sceneDayNight = (scene: CallsheetScene | undefined) => (scene ? sceneDayNightCode(scene.time_of_day, scene.story_day) : "");

export const scenePlace = (scene: CallsheetScene | undefined) => scene?.location_name || scene?.address || "";

/** A row that stands for one shot of a scene rather than the whole scene. */
export const isShotRow = (row: ScheduleRow) => row.type === "scene" && !!row.shotId;
