// Reads a package file into the user's packages and says how it went. A package is stored whole
// or not at all: when its items cannot be stored, the package row made for them is removed
// again and the package counts as failed, never as imported.
import { toast } from "sonner";

import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { supabase } from "@/lib/backend/supabase";

import { PACKAGE_ITEM_WRITE_KEYS, PACKAGE_WRITE_KEYS } from "../../model/packages/equipmentPackage";
import {
  importOutcomeText,
  InvalidPackageFile,
  parsePackageFile,
  type ImportOutcome,
  type PackageFilePackage,
} from "../../model/packages/packageFile";

async function storePackage(pack: PackageFilePackage, userId: string): Promise<boolean> {
  const row = pickAllowedFields(
    { user_id: userId, name: pack.name, ownership_name: pack.ownership_name, owner_address: pack.owner_address },
    { label: "equipment_packages.insert", allowedKeys: PACKAGE_WRITE_KEYS },
  );
  const created = await supabase.from("equipment_packages").insert(row).select("id").single();
  if (created.error) return false;
  const packageId = (created.data as { id: string }).id;
  if (pack.items.length === 0) return true;
  const items = pack.items.map((item) =>
    pickAllowedFields(
      { ...item, package_id: packageId },
      { label: "equipment_package_items.insert", allowedKeys: PACKAGE_ITEM_WRITE_KEYS },
    ),
  );
  const stored = await supabase.from("equipment_package_items").insert(items);
  if (!stored.error) return true;
  await supabase.from("equipment_packages").delete().eq("id", packageId);
  return false;
}

/** Resolves with the counts once the notice is shown; nothing is stored from text that is not JSON. */
export async function importPackageFile(text: string, userId: string): Promise<ImportOutcome | null> {
  let parsed;
  try {
    parsed = parsePackageFile(text);
  } catch (error) {
    if (!(error instanceof InvalidPackageFile)) throw error;
    toast.error(error.message);
    return null;
  }
  const outcome: ImportOutcome = { imported: 0, skipped: parsed.skipped, failed: 0 };
  for (const pack of parsed.packages) {
    if (await storePackage(pack, userId)) outcome.imported += 1;
    else outcome.failed += 1;
  }
  if (outcome.failed > 0) toast.error(importOutcomeText(outcome));
  else toast.success(importOutcomeText(outcome));
  return outcome;
}
