// The contents drawer: the scene list and, beside it, the script's drafts.
import { useState, type ReactNode } from "react";

import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";

export function NavigationPanel({ contents, drafts }: { contents: ReactNode; drafts: ReactNode }) {
  const [tab, setTab] = useState("contents");
  return (
    <Tabs value={tab} onValueChange={setTab} className="flex h-full min-h-0 flex-col">
      <TabsList>
        <TabsTrigger value="contents">Contents</TabsTrigger>
        <TabsTrigger value="drafts">Drafts</TabsTrigger>
      </TabsList>
      <TabsContent value="contents" className="min-h-0 flex-1 overflow-auto">
        {contents}
      </TabsContent>
      <TabsContent value="drafts" className="min-h-0 flex-1 overflow-auto">
        {drafts}
      </TabsContent>
    </Tabs>
  );
}
