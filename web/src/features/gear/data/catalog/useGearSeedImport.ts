// Seeding the shared catalogue: the two files delivered with the page, or records from a file an
// administrator picked. The server function decides who may write into the catalogue.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";
import { supabase } from "@/lib/backend/supabase";

export const SEED_FILES = ["/data/cinema_gear_specs.json", "/data/cinema_gear_specs_extra.json"] as const;

export interface GearSeedImportAnswer {
  imported: number;
  aliases_created: number;
  skipped: number;
  errors: string[];
}

async function seedFile(path: string, failure: string): Promise<unknown[]> {
  const reply = await fetch(path).catch(() => null);
  if (!reply?.ok) throw new Error(failure);
  const records: unknown = await reply.json().catch(() => null);
  if (!Array.isArray(records)) throw new Error(failure);
  return records;
}

async function importRecords(records: readonly unknown[]): Promise<GearSeedImportAnswer> {
  const { data: auth } = await supabase.auth.getSession();
  if (!auth.session) throw new Error("Not authenticated");
  const { data, error } = await supabase.functions.invoke("gear-seed-import", { body: records });
  if (error) throw new Error(await serverFunctionErrorText(error), { cause: error });
  return data as GearSeedImportAnswer;
}

export function useGearSeedImport() {
  return useMutation({
    mutationFn: async (): Promise<GearSeedImportAnswer> => {
      const [first, extra] = await Promise.all([
        seedFile(SEED_FILES[0], "Failed to load seed file"),
        seedFile(SEED_FILES[1], "Failed to load extra seed file"),
      ]);
      return importRecords([...first, ...extra]);
    },
  });
}

export function importedText({ imported, skipped }: Pick<GearSeedImportAnswer, "imported" | "skipped">): string {
  const items = `Imported ${imported} item${imported === 1 ? "" : "s"}`;
  return skipped > 0 ? `${items} (${skipped} skipped)` : items;
}

export function useGearCatalogFileImport() {
  const client = useQueryClient();
  return useMutation({
    mutationFn: async (records: readonly unknown[]): Promise<GearSeedImportAnswer> => {
      if (records.length === 0) throw new Error("File contains no items");
      return importRecords(records);
    },
    onSuccess: (answer) => {
      void client.invalidateQueries({ queryKey: ["admin-catalog-items"] });
      toast.success(importedText(answer));
    },
    onError: (error: Error) => {
      toast.error(error.message);
    },
  });
}
