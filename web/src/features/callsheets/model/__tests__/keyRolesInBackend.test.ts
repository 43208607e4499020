import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { expect, it } from "vitest";

import { HEADER_KEY_STAFF, PRODUCTION_KEY_ROLES, type KeyRole } from "../keyStaff";

const MIGRATION = resolve(__dirname, "../../../../../../backend/migrations/0260_public_snapshot_people.sql");

// The rows of the backend's role table: ('block', 'label', 'pattern').
function backendRoles(): string[][] {
  const sql = readFileSync(MIGRATION, "utf8");
  const body = sql.slice(sql.indexOf("function reelmark_private.callsheet_key_roles()"));
  const values = body.slice(body.indexOf("values"), body.indexOf("$$;"));
  return [...values.matchAll(/\('([^']*)', '([^']*)', '([^']*)'\)/g)].map(([, block = "", label = "", pattern = ""]) => [
    block,
    label,
    pattern,
  ]);
}

const rows = (block: string, roles: readonly KeyRole[]) =>
  roles.map((role) => [block, role.label, role.patterns.map((pattern) => pattern.source.slice("^(?:".length, -")$".length)).join("|")]);

it("the backend keeps a public link's key staff by the same roles as the sheet names them", () => {
  expect(backendRoles()).toEqual([...rows("header", HEADER_KEY_STAFF), ...rows("production_info", PRODUCTION_KEY_ROLES)]);
});
