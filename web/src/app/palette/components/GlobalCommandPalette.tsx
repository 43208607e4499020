// The palette outside a project: filters the loaded projects locally and offers the places and
// the create action the user may reach from anywhere.
import { useQueryClient } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useNavigate } from "react-router-dom";

import { Command, CommandEmpty, CommandGroup, CommandInput, CommandItem, CommandList } from "@/components/ui/command";
import { Icon } from "@/components/icons/Icon";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { createWorkspaceDocument, DOC_TYPE_LABELS } from "@/lib/native/hostCreate";
import type { WorkspaceDocType } from "@/lib/native/nativeCommands";
import { useUserContacts } from "@/features/people/data/useUserContacts";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { canCreateInWorkspace } from "@/features/workspaces/model/workspaceModel";
import { useRecentPaletteQueries } from "../data/useRecentPaletteQueries";
import { GO_TO_ITEMS, matchingContacts, matchingProjects, recentProjects, type GlobalItem } from "../model/globalMatches";
import { HighlightedText } from "./HighlightedText";
import { PaletteFooter, RecentQueriesGroup } from "./PaletteParts";

const PLACEHOLDER = "Search projects, documents, contacts…";
const CREATE_TYPES: readonly WorkspaceDocType[] = ["richdoc", "whiteboard", "diagram", "beatboard", "slides", "script"];

function ItemRow({ item, icon, query, onPick }: { item: GlobalItem; icon: string; query: string; onPick: (item: GlobalItem) => void }) {
  return (
    <CommandItem value={`${icon}:${item.id}`} onSelect={() => onPick(item)}>
      <Icon name={icon} size="sm" />
      <span className="flex min-w-0 flex-col">
        <HighlightedText text={item.title} query={query} className="truncate" />
        {item.context ? <span className="truncate text-caption text-muted-foreground">{item.context}</span> : null}
      </span>
    </CommandItem>
  );
}

export function GlobalCommandPalette({ onClose }: { onClose: () => void }) {
  const navigate = useNavigate();
  const userId = useAuth().user?.id;
  const { projects } = useProjects();
  const { contacts } = useUserContacts();
  const { currentWorkspace } = useActiveWorkspace();
  const { openWizard } = useWizard();
  const { recentQueries, pushRecentQuery, clearRecentQueries } = useRecentPaletteQueries(userId);
  const [input, setInput] = useState("");
  const query = input.trim().toLowerCase();

  const pick = (item: GlobalItem) => {
    if (input.trim()) pushRecentQuery(input);
    onClose();
    navigate(item.route);
  };

  const creating = useRef(false);
  const queryClient = useQueryClient();
  const createDocument = async (type: WorkspaceDocType) => {
    if (creating.current || !userId || !currentWorkspace) return;
    creating.current = true;
    try {
      const id = await createWorkspaceDocument(userId, currentWorkspace.id, type);
      await queryClient.invalidateQueries({ queryKey: ["workspace-documents", userId] });
      onClose();
      navigate(`/document/${id}`);
    } catch (error) {
      toast({ title: error instanceof Error && error.message ? error.message : "Failed to create document", variant: "destructive" });
    } finally {
      creating.current = false;
    }
  };

  const newProject = () => {
    onClose();
    openWizard();
  };

  const found = query ? matchingProjects(projects, query) : [];
  const foundContacts = query ? matchingContacts(contacts, query) : [];

  return (
    <Command shouldFilter={false} loop label={PLACEHOLDER} className="bg-transparent">
      <CommandInput autoFocus value={input} onValueChange={setInput} placeholder={PLACEHOLDER} aria-label={PLACEHOLDER} />
      <CommandList className="max-h-[min(60vh,420px)]">
        {query ? (
          <>
            <CommandEmpty>No results found.</CommandEmpty>
            {found.length > 0 ? (
              <CommandGroup heading="Projects">
                {found.map((item) => (
                  <ItemRow key={item.id} item={item} icon="folder" query={input} onPick={pick} />
                ))}
              </CommandGroup>
            ) : null}
            {foundContacts.length > 0 ? (
              <CommandGroup heading="Contacts">
                {foundContacts.map((item) => (
                  <ItemRow key={item.id} item={item} icon="user" query={input} onPick={pick} />
                ))}
              </CommandGroup>
            ) : null}
          </>
        ) : (
          <>
            <RecentQueriesGroup queries={recentQueries} onPick={setInput} onClear={clearRecentQueries} />
            {currentWorkspace && canCreateInWorkspace(currentWorkspace.role) ? (
              <CommandGroup heading="Create">
                {CREATE_TYPES.map((type) => (
                  <CommandItem key={type} value={`create:${type}`} onSelect={() => void createDocument(type)}>
                    <Icon name="plus" size="sm" />
                    New {DOC_TYPE_LABELS[type]}
                  </CommandItem>
                ))}
                <CommandItem value="create:new-project" onSelect={newProject}>
                  <Icon name="plus" size="sm" />
                  New Project
                </CommandItem>
              </CommandGroup>
            ) : null}
            <CommandGroup heading="Go to">
              {GO_TO_ITEMS.map((item) => (
                <ItemRow key={item.id} item={item} icon="arrow-right" query="" onPick={pick} />
              ))}
            </CommandGroup>
            {recentProjects(projects).length > 0 ? (
              <CommandGroup heading="Recent projects">
                {recentProjects(projects).map((item) => (
                  <ItemRow key={item.id} item={item} icon="folder" query="" onPick={pick} />
                ))}
              </CommandGroup>
            ) : null}
          </>
        )}
      </CommandList>
      <PaletteFooter newTab={false} />
    </Command>
  );
}
