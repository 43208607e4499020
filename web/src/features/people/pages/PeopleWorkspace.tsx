// The people page's workspace: the tab's rows as a grouped table, cards or a list, the bar, the
// selection dock, and the dialogs (add and edit, delete, call-sheet updates, custom fields).
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router-dom";

import { usePaneActive } from "@/components/frame/activePane";
import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import { useFocusEntity } from "@/components/frame/useFocusEntity";
import {
  CardGridSkeleton,
  ListRowSkeleton,
  PEOPLE_GRID_SKELETON,
  PEOPLE_LIST_SKELETON,
  PEOPLE_TABLE_SKELETON,
  TableViewSkeleton,
} from "@/components/primitives/skeletons";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { ManageFieldsDialog } from "@/features/shotlist/components/table/ManageFieldsDialog";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useCreateOnArrival } from "@/lib/routing/createOnArrival";
import { trackEvent } from "@/lib/analytics/analytics";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";
import { CallsheetImpactDialog } from "../components/CallsheetImpactDialog";
import { MemberDialog } from "../components/MemberDialog";
import { PeopleCards } from "../components/PeopleCards";
import { PeopleInsightsSheet } from "../components/PeopleInsightsSheet";
import { PeopleList } from "../components/PeopleList";
import { PeopleSelectionDock } from "../components/PeopleSelectionDock";
import { PeopleTable } from "../components/PeopleTable";
import type { PersonCellContext } from "../components/PersonCell";
import type { PersonActions } from "../components/PersonRowActions";
import { useGraphRealtime } from "../data/useGraphRealtime";
import { usePeopleCustomFields } from "../data/usePeopleCustomFields";
import { usePeopleViewPrefs } from "../data/usePeopleViewPrefs";
import { usePersonCallsheetConfirmations } from "../data/usePersonCallsheetConfirmations";
import type { AvailabilityStatus } from "../model/availability";
import { peopleInsights } from "../model/insights";
import { groupRows, rowKey, type PeopleTab, type PersonKind, type PersonRow } from "../model/peopleRows";
import { isPeopleTab } from "../model/viewPrefs";
import type { PeopleSlots } from "./peopleSlots";
import { usePeopleActions } from "./usePeopleActions";
import { usePeopleAvailability } from "./usePeopleAvailability";
import { usePeopleBar, type PeopleViewMode } from "./usePeopleBar";
import { usePeopleColumns } from "./usePeopleColumns";
import { usePeopleExport } from "./usePeopleExport";
import { usePeopleRows } from "./usePeopleRows";
import { usePeopleTourMarks } from "./usePeopleTourMarks";
import { useMemberSave } from "./useMemberSave";
import { usePersonWrites } from "./usePersonWrites";

const VIEW_MODES: readonly string[] = ["table", "cards", "list"];
const FOCUS_TYPES = ["cast", "crew"] as const;
const NO_FIELDS: readonly { key: string; label: string }[] = [];
const EMPTY_NOUN: Record<PeopleTab, string> = { cast: "cast member", crew: "crew member", all: "person" };

interface Editor {
  kind: PersonKind;
  member: PersonRow | null;
}

export function PeopleWorkspace({ projectId, slots }: { projectId: string; slots: PeopleSlots }) {
  const navigate = useNavigate();
  const { openWizard } = useWizard();
  const [searchParams, setSearchParams] = useSearchParams();
  const { prefs, loaded, update } = usePeopleViewPrefs(projectId);
  const paramTab = searchParams.get("tab");
  const tab: PeopleTab = isPeopleTab(paramTab) ? paramTab : prefs.activeTab;
  const online = useOnlineStatus();
  const canEdit = useCanEditProject(projectId);
  const editable = canEdit && online;
  const isMobile = useIsMobile();
  const { viewMode, setAndSave } = usePersistedViewMode({ scopeKey: `people:${projectId}`, defaultValue: "table" });
  const view: PeopleViewMode = isMobile ? "cards" : VIEW_MODES.includes(viewMode) ? (viewMode as PeopleViewMode) : "table";
  // The bar sets its controls again whenever a handler changes; this one changes on every render.
  const saveView = useRef(setAndSave);
  useEffect(() => {
    saveView.current = setAndSave;
  });
  const chooseView = useCallback((next: PeopleViewMode) => saveView.current(next), []);
  const project = useProjects().projects.find((entry) => entry.id === projectId);
  const currency = (project as { currency?: string | null } | undefined)?.currency || "AUD";

  const { rows, allRows, isLoading, roleTypeKnown } = usePeopleRows(projectId, tab, prefs);
  const fields = usePeopleCustomFields(projectId, tab === "crew" ? "crew" : "cast");
  const columns = usePeopleColumns(projectId, tab, tab === "all" ? NO_FIELDS : fields.fields);
  const availability = usePeopleAvailability(projectId);
  const { shootDays, statusOf } = availability;
  const confirmations = usePersonCallsheetConfirmations(projectId);
  const writes = usePersonWrites(projectId);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  const actions = usePeopleActions({ projectId, writes, setAvailabilityForAllDays: availability.setForAllDays, ask: setQuestion });
  const save = useMemberSave({ projectId, writes, availability, contacts: slots.contacts ?? null, askImpact: availability.setQuestion });
  const [editor, setEditor] = useState<Editor | null>(null);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [fieldsOpen, setFieldsOpen] = useState(false);
  const [contactsOpen, setContactsOpen] = useState(false);
  const [moving, setMoving] = useState<PersonRow | null>(null);
  const [dockBusy, setDockBusy] = useState(false);

  usePeopleExport(
    !isMobile,
    projectId,
    canEdit,
    {
      title: project?.title ?? "",
      cast: allRows.cast,
      crew: allRows.crew,
      shootDays: availability.shootDays,
      castAvailability: availability.hookOf("cast").availability,
      crewAvailability: availability.hookOf("crew").availability,
    },
    slots,
  );
  usePeopleTourMarks(tab, rows.length, columns.visible.length, availability.hasAnswers);
  useGraphRealtime(projectId);
  useFocusEntity(FOCUS_TYPES);
  useEffect(() => trackEvent("open_people", { project_id: projectId }), [projectId]);

  // The saved tab goes into the address once known, without a new history entry.
  useEffect(() => {
    if (loaded && !isPeopleTab(paramTab) && prefs.activeTab !== "cast") {
      setSearchParams(
        (current) => {
          const next = new URLSearchParams(current);
          next.set("tab", prefs.activeTab);
          return next;
        },
        { replace: true },
      );
    }
  }, [loaded, paramTab, prefs.activeTab, setSearchParams]);
  const chooseTab = useCallback(
    (next: PeopleTab) => {
      setSearchParams(
        (current) => {
          const params = new URLSearchParams(current);
          params.set("tab", next);
          return params;
        },
        { replace: true },
      );
      update({ activeTab: next });
      setSelected(new Set());
      setEditor(null);
    },
    [setSearchParams, update],
  );

  const openAdd = useCallback(
    (kind: PersonKind) => {
      if (editable) setEditor({ kind, member: null });
    },
    [editable],
  );
  const openEdit = useCallback(
    (row: PersonRow) => {
      if (editable) setEditor({ kind: row._kind, member: row });
    },
    [editable],
  );
  const addKindOfTab: PersonKind = tab === "crew" ? "crew" : "cast";

  // A link from elsewhere (the schedule's roster) may ask for a new member on arrival.
  useCreateOnArrival("cast", () => openAdd("cast"), { ready: editable });
  useCreateOnArrival("crew", () => openAdd("crew"), { ready: editable });
  const paneActive = usePaneActive();
  useMenuAction("new-cast", () => openAdd("cast"), paneActive);
  useMenuAction("new-crew", () => openAdd("crew"), paneActive);
  useShortcuts("people", (action) => {
    if (action === "new-cast") openAdd("cast");
    else if (action === "new-crew") openAdd("crew");
    else if (action === "new-project") openWizard();
    else if (action === "open-settings") navigate("/settings");
  });
  const { setMenuItems } = useProjectContextMenu();
  useEffect(() => {
    if (!canEdit) return undefined;
    const addLabel = tab === "cast" ? "Add cast member" : tab === "crew" ? "Add crew member" : "Add person";
    setMenuItems([
      { key: "people-add", label: addLabel, icon: "user-plus", onSelect: () => openAdd(addKindOfTab) },
      ...(tab === "all"
        ? []
        : [
            {
              key: "people-manage-fields",
              label: "Manage Fields",
              icon: "sliders-horizontal",
              separatorBefore: true,
              onSelect: () => setFieldsOpen(true),
            },
          ]),
    ]);
    return () => setMenuItems([]);
  }, [addKindOfTab, canEdit, openAdd, setMenuItems, tab]);

  const openFields = useCallback(() => setFieldsOpen(true), []);
  const openContacts = useCallback(() => setContactsOpen(true), []);
  const [insightsOpen, setInsightsOpen] = useState(false);
  const openInsights = useCallback(() => setInsightsOpen(true), []);
  const insights = useMemo(
    () => (insightsOpen ? peopleInsights(allRows, shootDays, statusOf, tab === "crew") : []),
    [allRows, shootDays, statusOf, insightsOpen, tab],
  );
  usePeopleBar({
    isMobile,
    view,
    onView: chooseView,
    tab,
    onTab: chooseTab,
    prefs,
    onPrefs: update,
    columns: columns.columns,
    visible: columns.visible,
    onToggleColumn: columns.toggle,
    onResetColumns: columns.reset,
    canEdit,
    online,
    onManageFields: openFields,
    onAdd: openAdd,
    onOpenContacts: slots.renderContactsSheet ? openContacts : undefined,
    onOpenInsights: openInsights,
    count: isLoading ? null : rows.length,
  });

  const context: PersonCellContext = useMemo(
    () => ({
      days: availability.shootDays,
      statusOf: availability.statusOf,
      onCycle: editable ? availability.cycle : undefined,
      onSave: editable ? actions.saveField : undefined,
      pendingValue: actions.pendingValue,
      confirmationOf: (row) => confirmations.get(`${row._kind}:${row.id}`),
    }),
    [actions.pendingValue, actions.saveField, availability.cycle, availability.shootDays, availability.statusOf, confirmations, editable],
  );
  const personActions: PersonActions | null = canEdit
    ? {
        edit: openEdit,
        toggleArchive: actions.toggleArchive,
        remove: actions.remove,
        move: slots.renderMoveDialog ? setMoving : undefined,
      }
    : null;
  const selectedRows = rows.filter((row) => selected.has(rowKey(row)));
  const toggleSelection = (keys: readonly string[], on: boolean) =>
    setSelected((current) => {
      const next = new Set(current);
      for (const key of keys) {
        if (on) next.add(key);
        else next.delete(key);
      }
      return next;
    });
  const runDock = (action: () => Promise<void>) => {
    setDockBusy(true);
    void action().finally(() => {
      setDockBusy(false);
      setSelected(new Set());
    });
  };

  const editorMember = editor?.member ?? null;
  const initialAvailability = useMemo(() => {
    if (!editorMember) return {};
    const entries: Record<string, AvailabilityStatus> = {};
    for (const day of shootDays) {
      const status = statusOf(editorMember, day.id);
      if (status) entries[day.id] = status;
    }
    return entries;
  }, [editorMember, shootDays, statusOf]);
  const linkedContact = editorMember?.contact_id
    ? (slots.contacts?.contacts.find((contact) => contact.id === editorMember.contact_id) ?? null)
    : null;

  const body = isLoading ? (
    view === "cards" ? (
      <CardGridSkeleton {...PEOPLE_GRID_SKELETON} />
    ) : view === "list" ? (
      <ListRowSkeleton {...PEOPLE_LIST_SKELETON} />
    ) : (
      <TableViewSkeleton {...PEOPLE_TABLE_SKELETON} />
    )
  ) : rows.length === 0 ? (
    <div className="flex flex-col items-center gap-1 py-16 text-center">
      <p className="font-medium">No {tab} members yet</p>
      <p className="text-sm text-[var(--text-sec)]">
        {canEdit ? `Add your first ${EMPTY_NOUN[tab]} to get started` : "Nobody has been added to this project yet"}
      </p>
    </div>
  ) : view === "cards" ? (
    <PeopleCards rows={rows} context={context} actions={personActions} onOpen={editable ? openEdit : undefined} />
  ) : view === "list" ? (
    <PeopleList rows={rows} context={context} actions={personActions} onOpen={editable ? openEdit : undefined} />
  ) : (
    <PeopleTable
      groups={groupRows(rows, tab)}
      columns={columns.shown}
      context={context}
      selection={canEdit && !isMobile ? { selected, toggle: toggleSelection } : null}
      actions={personActions}
      actionsDisabled={!online}
      onManageFields={tab === "all" ? undefined : openFields}
      sortKey={prefs.sortKey}
      onSort={(sortKey) => update({ sortKey })}
    />
  );

  return (
    <div className="flex flex-col gap-3 p-4" data-tab={tab}>
      {body}
      {selected.size > 0 && canEdit ? (
        <PeopleSelectionDock
          count={selected.size}
          total={rows.length}
          busy={dockBusy}
          actions={{
            setStatus: tab === "crew" ? (status) => runDock(() => actions.bulk.setStatus(selectedRows, status)) : undefined,
            setAvailability:
              availability.shootDays.length > 0 ? (status) => runDock(() => actions.bulk.setAvailability(selectedRows, status)) : undefined,
            archive: () => runDock(() => actions.bulk.archive(selectedRows)),
            remove: () => runDock(() => actions.bulk.remove(selectedRows)),
            clear: () => setSelected(new Set()),
            selectAll: () => setSelected(new Set(rows.map(rowKey))),
          }}
        />
      ) : null}
      {editor ? (
        <MemberDialog
          kind={editor.kind}
          open
          onOpenChange={(open) => (open ? undefined : setEditor(null))}
          initialData={editor.member}
          projectId={projectId}
          projectCurrency={currency}
          shootDays={availability.shootDays}
          initialAvailability={initialAvailability}
          linkedContact={linkedContact}
          roleTypeUnknown={editor.kind === "cast" && !!editor.member && !roleTypeKnown}
          contacts={slots.contacts?.contacts}
          onToggleFavorite={(contact) =>
            void slots.contacts?.updateContact({ id: contact.id, updates: { is_favorite: !contact.is_favorite } }).catch(() => undefined)
          }
          onSubmit={(submit) => (editor.member ? save.edit(editor.kind, editor.member, submit) : save.add(editor.kind, submit))}
        />
      ) : null}
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
      <CallsheetImpactDialog
        question={availability.question}
        applying={availability.applying}
        onApply={availability.apply}
        onClose={() => {
          availability.question?.cancel?.();
          availability.setQuestion(null);
        }}
      />
      <ManageFieldsDialog
        open={fieldsOpen}
        onOpenChange={setFieldsOpen}
        fields={fields.fields}
        entityLabel={tab === "crew" ? "crew" : "cast"}
        onAddField={(field) => fields.addField.mutate(field, { onSuccess: (row) => columns.reveal(row.key) })}
        onArchiveField={(id) => {
          const field = fields.fields.find((entry) => entry.id === id);
          fields.archiveField.mutate(id, { onSuccess: () => field && columns.hide(field.key) });
        }}
      />
      <PeopleInsightsSheet open={insightsOpen} onOpenChange={setInsightsOpen} sections={insights} />
      {slots.renderContactsSheet?.({ open: contactsOpen, onOpenChange: setContactsOpen, tab })}
      {moving ? slots.renderMoveDialog?.({ row: moving, onClose: () => setMoving(null) }) : null}
    </div>
  );
}
