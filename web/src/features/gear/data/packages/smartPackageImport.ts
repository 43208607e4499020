// Turns what the smart import found (a package name and items) into one of the user's packages:
// the package first, then its items one after another in their order. What was stored before a
// failure stays, so the page shows how far it got.
import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { supabase } from "@/lib/backend/supabase";
import type { ExtractedPackage } from "@/features/people/model/smartImport";

import { PACKAGE_ITEM_WRITE_KEYS, PACKAGE_WRITE_KEYS } from "../../model/packages/equipmentPackage";

export const SMART_PACKAGE_FAILED_TEXT = "Failed to create package";

const messageOf = (error: { message?: string } | null) => error?.message?.trim() || SMART_PACKAGE_FAILED_TEXT;

/** Resolves with the new package's id; rejects with the failure's message. */
export async function createSmartPackage(extracted: ExtractedPackage, userId: string): Promise<string> {
  const created = await supabase
    .from("equipment_packages")
    .insert(
      pickAllowedFields(
        { user_id: userId, name: extracted.package_name },
        { label: "equipment_packages.insert", allowedKeys: PACKAGE_WRITE_KEYS },
      ),
    )
    .select("id")
    .single();
  if (created.error) throw new Error(messageOf(created.error));
  const packageId = (created.data as { id: string }).id;
  for (const item of extracted.items) {
    const row = pickAllowedFields(
      { ...item, package_id: packageId },
      { label: "equipment_package_items.insert", allowedKeys: PACKAGE_ITEM_WRITE_KEYS },
    );
    const { error } = await supabase.from("equipment_package_items").insert(row);
    if (error) throw new Error(messageOf(error));
  }
  return packageId;
}
