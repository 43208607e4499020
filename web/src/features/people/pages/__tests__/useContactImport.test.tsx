import { act, renderHook } from "@testing-library/react";
import { toast } from "sonner";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { Contact } from "../../model/contact";
import { classifyImportedContacts } from "../../model/contactDuplicates";
import type { ExtractedContact } from "../../model/smartImport";
import { useContactImport, type ContactWrites } from "../useContactImport";

const saved = (id: string, full_name: string, contact_type: Contact["contact_type"]): Contact => ({
  id,
  user_id: "u1",
  full_name,
  contact_type,
  default_role: null,
  email: null,
  phone: null,
  notes: null,
  pay_rate_amount: null,
  pay_rate_currency: null,
  pay_rate_unit: null,
  is_favorite: false,
  created_at: "",
  updated_at: "",
});

const found = (full_name: string, contact_type: ExtractedContact["contact_type"]): ExtractedContact => ({
  ...saved("", full_name, contact_type),
});

function writesLog(failAdds: readonly string[] = []) {
  const log: string[] = [];
  const writes: ContactWrites = {
    add: async (fields) => {
      log.push(`add ${fields.full_name}`);
      if (failAdds.includes(fields.full_name ?? "")) throw new Error("refused");
      return saved("new", fields.full_name ?? "", fields.contact_type ?? null);
    },
    update: async ({ id, updates }) => void log.push(`update ${id} ${updates.contact_type}`),
    remove: async (id) => void log.push(`remove ${id}`),
  };
  return { log, writes };
}

// The "Resolve" action of the warning toast the import raised.
const resolveAction = (warning: { mock: { calls: unknown[][] } }) =>
  (warning.mock.calls[0]?.[1] as { action: { onClick: () => void } } | undefined)?.action.onClick();

const book = [saved("old-ana", "Ana Berg", "crew"), saved("old-ben", "Ben Ode", "cast"), saved("old-cy", "Cy Moss", null)];

afterEach(() => vi.restoreAllMocks());

describe("handling a smart import on the contacts page", () => {
  it("adds the new contacts, offers the conflicts and reports what was added and skipped", async () => {
    const info = vi.spyOn(toast, "info");
    const warning = vi.spyOn(toast, "warning");
    const { log, writes } = writesLog(["Dee Fail"]);
    const { result } = renderHook(() => useContactImport(writes));
    const { newContacts, duplicates } = classifyImportedContacts(
      [found("New One", null), found("Dee Fail", null), found("ana berg", "cast"), found("Cy Moss", null)],
      book,
    );
    await act(() => result.current.importContacts(newContacts, duplicates));
    expect(log).toEqual(["add New One", "add Dee Fail"]);
    expect(warning).toHaveBeenCalledWith("1 duplicate need resolution", expect.objectContaining({ duration: 8000 }));
    expect(info).toHaveBeenLastCalledWith("1 imported, 1 exact duplicate skipped");
    expect(result.current.duplicates).toBeNull();
    act(() => resolveAction(warning));
    expect(result.current.duplicates?.conflicts.map((row) => row.existing.id)).toEqual(["old-ana"]);
  });

  it.each([
    ["replace", [], ["add ana berg", "remove old-ana", "add Ben Ode", "remove old-ben"], "Duplicates resolved"],
    // A refused save keeps the old contact: nothing is removed before its replacement is stored.
    ["replace", ["Ben Ode"], ["add ana berg", "remove old-ana", "add Ben Ode"], "1 of 2 duplicates could not be resolved"],
    ["both", [], ["update old-ana both", "update old-ben both"], "Duplicates resolved"],
    ["ignore", [], [], "Duplicates resolved"],
  ] as const)("settles every conflict with %s (refused adds: %j)", async (resolution, failing, expectedLog, expectedToast) => {
    const info = vi.spyOn(toast, "info");
    const error = vi.spyOn(toast, "error");
    const warning = vi.spyOn(toast, "warning");
    const { log, writes } = writesLog(failing);
    const { result } = renderHook(() => useContactImport(writes));
    const { duplicates } = classifyImportedContacts([found("ana berg", "cast"), found("Ben Ode", "crew")], book);
    await act(() => result.current.importContacts([], duplicates));
    act(() => resolveAction(warning));
    await act(() => result.current.resolve(resolution));
    expect(log).toEqual(expectedLog);
    expect([...info.mock.calls, ...error.mock.calls].map((call) => call[0])).toContain(expectedToast);
    expect(result.current.duplicates).toBeNull();
  });
});
