// A small IFC model in millimetres, written by hand after the published schema: one building
// "Hus" of the project "Prosjekt" with one storey "Plan 1" holding a space (50 m², 135 m³), an
// exterior wall (quantity area 12.5 m²) with a window of 1200 × 1000 mm, an internal wall, a
// FLOOR slab, a ROOF slab and a roof. The internal wall gives only its length (4000 mm).
#pragma once

namespace ifctest {

constexpr const char* kOneStorey = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');
FILE_NAME('hus.ifc','2026-01-01T00:00:00',('Arkitekt'),('Kontor'),'','','');
FILE_SCHEMA(('IFC2X3'));
ENDSEC;
DATA;
/* units and context */
#1=IFCPROJECT('0p',$,'Prosjekt',$,$,$,$,(#3),#4);
#2=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#3=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,$,#5);
#4=IFCUNITASSIGNMENT((#2));
#5=IFCDIRECTION((0.,1.));
/* spatial structure */
#10=IFCSITE('0s',$,'Tomt',$,$,$,$,$,.ELEMENT.,$,$,$,$,$);
#11=IFCBUILDING('0b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);
#12=IFCBUILDINGSTOREY('0e',$,'Plan 1',$,$,$,$,$,.ELEMENT.,0.);
#13=IFCSPACE('0r',$,'Stue',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);
#14=IFCRELAGGREGATES('a1',$,$,$,#1,(#10));
#15=IFCRELAGGREGATES('a2',$,$,$,#10,(#11));
#16=IFCRELAGGREGATES('a3',$,$,$,#11,(#12));
#17=IFCRELAGGREGATES('a4',$,$,$,#12,(#13));
#20=IFCQUANTITYAREA('NetFloorArea',$,$,50.);
#21=IFCQUANTITYVOLUME('NetVolume',$,$,135.);
#22=IFCELEMENTQUANTITY('q1',$,'BaseQuantities',$,$,(#20,#21));
#23=IFCRELDEFINESBYPROPERTIES('d1',$,$,$,(#13),#22);
/* elements */
#30=IFCWALLSTANDARDCASE('0w',$,'Yttervegg',$,$,$,$,$);
#31=IFCWALLSTANDARDCASE('0i',$,'Innervegg',$,$,$,$,$);
#32=IFCSLAB('0f',$,'Gulv',$,$,$,$,$,.FLOOR.);
#33=IFCSLAB('0t',$,'Takdekke',$,$,$,$,$,.ROOF.);
#34=IFCROOF('0k',$,'Tak',$,$,$,$,$,.FLAT_ROOF.);
#35=IFCRELCONTAINEDINSPATIALSTRUCTURE('c1',$,$,$,(#30,#31,#34,#32,#33),#12);
#40=IFCQUANTITYAREA('NetSideArea',$,$,12.5);
#41=IFCELEMENTQUANTITY('q2',$,'BaseQuantities',$,$,(#40));
#42=IFCRELDEFINESBYPROPERTIES('d2',$,$,$,(#30),#41);
#43=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$);
#44=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.F.),$);
#45=IFCPROPERTYSET('p1',$,'Pset_WallCommon',$,(#43));
#46=IFCPROPERTYSET('p2',$,'Pset_WallCommon',$,(#44));
#47=IFCRELDEFINESBYPROPERTIES('d3',$,$,$,(#30),#45);
#48=IFCRELDEFINESBYPROPERTIES('d4',$,$,$,(#31),#46);
#50=IFCOPENINGELEMENT('0o',$,$,$,$,$,$,$);
#51=IFCRELVOIDSELEMENT('v1',$,$,$,#30,#50);
#52=IFCWINDOW('0v',$,'Vindu',$,$,$,$,$,1200.,1000.);
#53=IFCRELFILLSELEMENT('f1',$,$,$,#50,#52);
#60=IFCQUANTITYLENGTH('Length',$,$,4000.);
#61=IFCELEMENTQUANTITY('q3',$,'BaseQuantities',$,$,(#60));
#62=IFCRELDEFINESBYPROPERTIES('d5',$,$,$,(#31),#61);
ENDSEC;
END-ISO-10303-21;
)";

} // namespace ifctest
