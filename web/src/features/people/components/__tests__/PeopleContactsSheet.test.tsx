import { cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { toast } from "sonner";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { Contact } from "../../model/contact";
import { PeopleContactsSheet } from "../PeopleContactsSheet";

const book = vi.hoisted(() => ({ deleted: [] as string[], refetched: 0 }));

const saved = (id: string, full_name: string, fields: Partial<Contact> = {}): Contact => ({
  id,
  user_id: "u1",
  full_name,
  default_role: null,
  contact_type: null,
  email: null,
  phone: null,
  notes: null,
  pay_rate_amount: null,
  pay_rate_currency: null,
  pay_rate_unit: null,
  is_favorite: false,
  created_at: "",
  updated_at: "",
  ...fields,
});

vi.mock("../../data/useUserContacts", () => ({
  useUserContacts: () => ({
    contacts: [
      saved("ana", "Ana Berg", { contact_type: "cast" }),
      saved("ben", "Ben Ode", { contact_type: "crew" }),
      saved("cy", "Cy Moss"),
    ],
    isLoading: false,
    addContact: { mutate: vi.fn() },
    updateContact: { mutate: vi.fn() },
    deleteContact: { mutate: (id: string) => book.deleted.push(id) },
  }),
}));
vi.mock("../../data/useProjectLinkedContacts", () => ({
  useProjectLinkedContacts: () => ({ data: new Set(["cy"]), refetch: async () => void (book.refetched += 1) }),
}));

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  book.deleted = [];
  book.refetched = 0;
});

describe("the people page's contacts sheet", { timeout: 20_000 }, () => {
  it("lists the tab's contacts and reports an add only once the member is stored", async () => {
    const success = vi.spyOn(toast, "success");
    const error = vi.spyOn(toast, "error");
    const results: Array<() => Promise<unknown>> = [
      async () => null,
      async () => ({ id: "m1" }),
      async () => Promise.reject(new Error("offline")),
    ];
    const onAdd = vi.fn((_contact: Contact) => (results.shift() ?? (async () => null))());
    render(<PeopleContactsSheet open onOpenChange={() => {}} filterType="cast" projectId="p1" onAddToProject={onAdd} />);

    expect(screen.queryByText("Ben Ode")).toBeNull();
    const cy = screen.getByText("Cy Moss").closest("li") as HTMLElement;
    within(cy).getByText("In project");
    expect(within(cy).queryByRole("button", { name: "Add to cast" })).toBeNull();

    const ana = screen.getByText("Ana Berg").closest("li") as HTMLElement;
    const add = within(ana).getByRole("button", { name: "Add to cast" });
    await userEvent.click(add);
    await waitFor(() => expect(onAdd).toHaveBeenCalledTimes(1));
    expect(success).not.toHaveBeenCalled();
    await waitFor(() => expect(add).toBeEnabled());

    await userEvent.click(add);
    await waitFor(() => expect(success).toHaveBeenCalledWith("Added Ana Berg to cast"));
    expect(book.refetched).toBe(1);

    await userEvent.click(add);
    await waitFor(() => expect(error).toHaveBeenCalledWith("Failed to add to project"));
  });

  it("asks before deleting a contact", async () => {
    render(<PeopleContactsSheet open onOpenChange={() => {}} projectId="p1" onAddToProject={async () => null} />);
    await userEvent.click(screen.getByRole("button", { name: "Delete Ben Ode" }));
    const question = await screen.findByRole("alertdialog", { name: "Delete contact" });
    expect(book.deleted).toEqual([]);
    await userEvent.click(within(question).getByRole("button", { name: "Delete" }));
    expect(book.deleted).toEqual(["ben"]);
  });
});
