// Reads of the gear widgets: missing or needed items, every item by category, the lighting list,
// the confirmed count and the camera and lens of the shots.
import { supabase } from "@/lib/backend/supabase";
import { lightingItems, type EquipmentRow, type LensShot } from "../model/crewGear";
import { rowsOrThrow, valueOrThrow } from "./readRows";
import { useWidgetQuery } from "./widgetQuery";

const equipment = (projectId: string) => supabase.from("project_equipment").select("*").eq("project_id", projectId);

export const useMissingEquipment = (projectId: string | undefined) =>
  useWidgetQuery("missing-equipment", projectId, (id) =>
    rowsOrThrow<EquipmentRow>(equipment(id).in("status", ["missing", "needed"]).order("category")),
  );

export const useEquipmentByCategory = (projectId: string | undefined) =>
  useWidgetQuery("equipment-by-cat", projectId, (id) => rowsOrThrow<EquipmentRow>(equipment(id).order("category")));

// The backend narrows the rows to categories holding the word; the exact match ignores case and blanks.
export const useLightingSetup = (projectId: string | undefined) =>
  useWidgetQuery("lighting-setup", projectId, async (id) =>
    lightingItems(await rowsOrThrow<EquipmentRow>(equipment(id).ilike("category", "%lighting%").order("name"))),
  );

export const useEquipmentStatus = (projectId: string | undefined) =>
  useWidgetQuery("equipment-status", projectId, (id) =>
    valueOrThrow<{ total: number; confirmed: number }>(supabase.rpc("get_equipment_status", { p_project_id: id })),
  );

export const useCameraLensShots = (projectId: string | undefined) =>
  useWidgetQuery("camera-lens", projectId, (id) =>
    rowsOrThrow<LensShot>(
      supabase
        .from("shots")
        .select("id, shot_number, camera, lens")
        .eq("project_id", id)
        .or("camera.not.is.null,lens.not.is.null")
        .order("shot_number"),
    ),
  );
