// The scene editor's fields and what a submit hands on: trimmed texts, blanks left out (or, when
// editing, cleared to null), the address with its coordinates, and "SCENE <n>" for a blank name.
import type { Scene } from "../data/shotlistRows";

export const SCENE_SETTINGS = ["INT", "EXT", "INT/EXT"] as const;
export const SCENE_TIMES = ["Day", "Night", "Dusk", "Dawn", "Golden hour", "Blue hour"] as const;

export const TIME_COLOURS: Readonly<Record<string, string>> = {
  Day: "hsl(42, 55%, 65%)",
  Night: "hsl(220, 25%, 20%)",
  Dusk: "hsl(200, 25%, 50%)",
  Dawn: "hsl(0, 40%, 72%)",
  "Golden hour": "hsl(35, 55%, 70%)",
  "Blue hour": "hsl(210, 20%, 65%)",
};

export interface SceneForm {
  name: string;
  setting: string;
  timeOfDay: string;
  pageEighths: number | null;
  storyDay: string;
  locationName: string;
  address: string;
  lat: number | null;
  lon: number | null;
}

export function sceneFormOf(scene: Scene | null, sceneCount: number): SceneForm {
  if (!scene)
    return {
      name: `SCENE ${sceneCount + 1}`,
      setting: "INT",
      timeOfDay: "Day",
      pageEighths: null,
      storyDay: "",
      locationName: "",
      address: "",
      lat: null,
      lon: null,
    };
  return {
    name: scene.name,
    setting: scene.setting || "INT",
    timeOfDay: scene.time_of_day || "Day",
    pageEighths: scene.page_eighths,
    storyDay: scene.story_day ?? "",
    locationName: scene.location_name ?? "",
    address: scene.address ?? "",
    lat: scene.lat,
    lon: scene.lon,
  };
}

export interface SceneColumns {
  name: string;
  setting: string;
  time_of_day: string;
  page_eighths: number | null;
  story_day: string | null;
  location_name?: string | null;
  address?: string | null;
  lat?: number | null;
  lon?: number | null;
}

export function sceneColumnsOf(form: SceneForm, sceneCount: number, editing: boolean): SceneColumns {
  const blankAs = (text: string) => (text.trim() === "" ? (editing ? null : undefined) : text.trim());
  const columns: SceneColumns = {
    name: form.name.trim() || `SCENE ${sceneCount + 1}`,
    setting: form.setting,
    time_of_day: form.timeOfDay,
    page_eighths: form.pageEighths,
    story_day: form.storyDay.trim() || null,
  };
  const location = blankAs(form.locationName);
  const address = blankAs(form.address);
  if (location !== undefined) columns.location_name = location;
  // The coordinates travel with the address, so a changed or cleared address never keeps the
  // old place's pin.
  if (address !== undefined) {
    columns.address = address;
    columns.lat = address === null ? null : form.lat;
    columns.lon = address === null ? null : form.lon;
  }
  return columns;
}
